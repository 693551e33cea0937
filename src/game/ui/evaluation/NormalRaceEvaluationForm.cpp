#include "game/ui/evaluation/NormalRaceEvaluationForm.h"

#include <string>

#include "game/ui/UIUtility.h"
#include "game/ui/forms/CoinForm.h"
#include "platform/assets/FieldDescription.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/graphics/Text.h"

namespace game {

void NormalRaceEvaluationForm::OnInit(void* userData) {
    GameUIFormLogic::OnInit(userData);
    if (takeButton) takeButton->OnClick().AddListener([this] { OnTakeClicked(); });
}

void NormalRaceEvaluationForm::OnOpen(const std::any& userData) {
    GameUIFormLogic::OnOpen(userData);
    if (const auto* parameter = std::any_cast<OpenParameter>(&userData)) {
        openParameter = *parameter;
        const std::string coins = std::to_string(parameter->gainCoinCount);
        if (titleText) titleText->SetText(parameter->isWin ? "YOU WIN" : "YOU LOST");
        if (gainCoinText) gainCoinText->SetText("+" + coins);
        if (takeText) takeText->SetText(coins + " IS ENOUGH");
    }
    if (takeButton) takeButton->SetInteractable(true);
}

void NormalRaceEvaluationForm::OnTakeClicked() {
    // One payment per opening.
    if (takeButton) takeButton->SetInteractable(false);
    auto* coinForm = UIUtility::GetForm<CoinForm>(CoinForm::UniqueId());
    if (!openParameter || !coinForm) return;
    const platform::Vector3 burstPoint = takeButton ? takeButton->transform()->Position() : platform::Vector3();
    OnComplete onComplete = openParameter->onComplete;
    coinForm->BurstCoinAndDiamondAnimation(openParameter->gainCoinCount, 0, burstPoint, [onComplete] {
        if (onComplete) onComplete(false, 1);
    });
}

}  // namespace game

namespace game {

void NormalRaceEvaluationForm::Describe(platform::FieldSet<NormalRaceEvaluationForm>& f) {
    f.Base<GameUIFormLogic>()
        .Field("titleText", &NormalRaceEvaluationForm::titleText)
        .Field("gainCoinText", &NormalRaceEvaluationForm::gainCoinText)
        .Field("takeButton", &NormalRaceEvaluationForm::takeButton)
        .Field("takeText", &NormalRaceEvaluationForm::takeText);
}

}  // namespace game
