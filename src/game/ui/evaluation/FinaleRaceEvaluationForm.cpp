#include "game/ui/evaluation/FinaleRaceEvaluationForm.h"

#include <string>

#include "game/car/CarEntity.h"
#include "game/data/settings/GameSetting.h"
#include "game/data/settings/SettingUtility.h"
#include "game/ui/UIUtility.h"
#include "game/ui/forms/CoinForm.h"
#include "platform/assets/FieldDescription.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/graphics/Text.h"

namespace game {

void FinaleRaceEvaluationForm::OnInit(void* userData) {
    GameUIFormLogic::OnInit(userData);
    if (takeButton) takeButton->OnClick().AddListener([this] { OnTakeClicked(); });
}

void FinaleRaceEvaluationForm::OnOpen(const std::any& userData) {
    GameUIFormLogic::OnOpen(userData);
    if (const auto* parameter = std::any_cast<OpenParameter>(&userData)) {
        openParameter = *parameter;
        playerDiamondRewardCount = 0;
        int place = -1;
        const auto& rewards = Utility::SettingUtility::GameSetting()->FinaleRaceDiamondRewardCounts();
        for (std::size_t i = 0; i < parameter->carsInRank.size(); ++i) {
            const CarEntity* car = parameter->carsInRank[i];
            if (!car || !car->IsPlayer()) continue;
            place = static_cast<int>(i) + 1;
            playerDiamondRewardCount = i < rewards.size() ? rewards[i] : 0;
        }
        if (placeText) placeText->SetText(std::to_string(place));
        if (takeText) takeText->SetText(std::to_string(playerDiamondRewardCount) + " IS ENOUGH");
    }
    if (takeButton) takeButton->SetInteractable(true);
}

void FinaleRaceEvaluationForm::OnTakeClicked() {
    // One payment per opening.
    if (takeButton) takeButton->SetInteractable(false);
    auto* coinForm = UIUtility::GetForm<CoinForm>(CoinForm::UniqueId());
    if (!openParameter || !coinForm) return;
    const platform::Vector3 burstPoint = takeButton ? takeButton->transform()->Position() : platform::Vector3();
    const int diamonds = playerDiamondRewardCount;
    OpenParameter::OnComplete onComplete = openParameter->onComplete;
    coinForm->BurstCoinAndDiamondAnimation(0, diamonds, burstPoint, [onComplete, diamonds] {
        if (onComplete) onComplete(false, diamonds);
    });
}

}  // namespace game

namespace game {

void FinaleRaceEvaluationForm::Describe(platform::FieldSet<FinaleRaceEvaluationForm>& f) {
    f.Base<GameUIFormLogic>()
        .Field("placeText", &FinaleRaceEvaluationForm::placeText)
        .Field("takeButton", &FinaleRaceEvaluationForm::takeButton)
        .Field("takeText", &FinaleRaceEvaluationForm::takeText);
}

}  // namespace game
