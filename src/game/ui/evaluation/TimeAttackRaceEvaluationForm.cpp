#include "game/ui/evaluation/TimeAttackRaceEvaluationForm.h"

#include <string>

#include "game/ui/UIUtility.h"
#include "game/ui/forms/CoinForm.h"
#include "platform/assets/FieldDescription.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/graphics/Text.h"

namespace game {

void TimeAttackRaceEvaluationForm::OnInit(void* userData) {
    GameUIFormLogic::OnInit(userData);
    if (takeButton) takeButton->OnClick().AddListener([this] { OnTakeClicked(); });
}

void TimeAttackRaceEvaluationForm::OnOpen(const std::any& userData) {
    GameUIFormLogic::OnOpen(userData);
    if (const auto* parameter = std::any_cast<OpenParameter>(&userData)) {
        openParameter = *parameter;
        const std::string diamonds = std::to_string(parameter->gainDiamondCount);
        if (titleText) titleText->SetText(parameter->isWin ? "COMPLETE!" : "TIME OUT!");
        if (gainDiamondText) gainDiamondText->SetText("+" + diamonds);
        if (takeText) takeText->SetText(diamonds + " IS ENOUGH");
    }
    if (takeButton) takeButton->SetInteractable(true);
}

void TimeAttackRaceEvaluationForm::OnTakeClicked() {
    // One payment per opening.
    if (takeButton) takeButton->SetInteractable(false);
    auto* coinForm = UIUtility::GetForm<CoinForm>(CoinForm::UniqueId());
    if (!openParameter || !coinForm) return;
    const platform::Vector3 burstPoint = takeButton ? takeButton->transform()->Position() : platform::Vector3();
    OnComplete onComplete = openParameter->onComplete;
    coinForm->BurstCoinAndDiamondAnimation(0, openParameter->gainDiamondCount, burstPoint, [onComplete] {
        if (onComplete) onComplete(false, 1);
    });
}

}  // namespace game

namespace game {

void TimeAttackRaceEvaluationForm::Describe(platform::FieldSet<TimeAttackRaceEvaluationForm>& f) {
    f.Base<GameUIFormLogic>()
        .Field("titleText", &TimeAttackRaceEvaluationForm::titleText)
        .Field("gainDiamondText", &TimeAttackRaceEvaluationForm::gainDiamondText)
        .Field("takeButton", &TimeAttackRaceEvaluationForm::takeButton)
        .Field("takeText", &TimeAttackRaceEvaluationForm::takeText);
}

}  // namespace game
