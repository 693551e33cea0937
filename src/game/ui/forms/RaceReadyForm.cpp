#include "game/ui/forms/RaceReadyForm.h"

#include "platform/assets/FieldDescription.h"

#include "game/core/Framework.h"
#include "game/core/events/OnCoinCountChangedEventArgs.h"
#include "game/core/events/OnRewardAdvertisementLoadedEventArgs.h"
#include "game/core/utility/ExtensionUtility.h"
#include "game/services/ads/AdvertisementSystem.h"
#include "game/ui/ready/GarageEntranceButton.h"
#include "game/ui/ready/PlayerPropertyUpgradeButton.h"
#include "game/ui/widgets/MoveInAndOutPanel.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"

namespace game {

using platform::EventHandler;

void RaceReadyForm::OnOpen(const std::any& userData) {
    GameUIFormLogic::OnOpen(userData);
    for (MoveInAndOutPanel* panel : movementPanels)
        if (panel) panel->MoveIn();
    for (PlayerPropertyUpgradeButton* b : upgradeButtons)
        if (b) b->gameObject()->SetActive(true);
    EnableButtons(true);
    RefreshAdOffer();
    if (platform::EventComponent* events = Framework::EventComponent()) {
        events->Subscribe(OnRewardAdvertisementLoadedEventArgs::UniqueId(),
                          EventHandler::Bind<&RaceReadyForm::OnRewardAdLoaded>(this));
        events->Subscribe(OnCoinCountChangedEventArgs::UniqueId(),
                          EventHandler::Bind<&RaceReadyForm::OnCoinCountChanged>(this));
    }
}

void RaceReadyForm::OnClose(bool isShutdown, void* userData) {
    GameUIFormLogic::OnClose(isShutdown, userData);
    if (platform::EventComponent* events = Framework::EventComponent()) {
        events->Unsubscribe(OnRewardAdvertisementLoadedEventArgs::UniqueId(),
                            EventHandler::Bind<&RaceReadyForm::OnRewardAdLoaded>(this));
        events->Unsubscribe(OnCoinCountChangedEventArgs::UniqueId(),
                            EventHandler::Bind<&RaceReadyForm::OnCoinCountChanged>(this));
    }
}

void RaceReadyForm::EnableButtons(bool enable) {
    for (PlayerPropertyUpgradeButton* b : upgradeButtons)
        if (b && b->Button()) b->Button()->SetInteractable(enable);
    if (garageEntranceButton && garageEntranceButton->Button()) garageEntranceButton->Button()->SetInteractable(enable);
}

void RaceReadyForm::RefreshAdOffer() {
    std::vector<PlayerPropertyUpgradeButton*> unaffordable;
    for (PlayerPropertyUpgradeButton* b : upgradeButtons) {
        if (!b) continue;
        b->SetCoinView();
        if (!b->CanUpgradeByCoin()) unaffordable.push_back(b);
    }
    const AdvertisementSystem* ads = AdvertisementSystem::Get();
    if (!ads || !ads->CanShowReward() || unaffordable.empty()) return;
    Utility::ExtensionUtility::RandomElement(unaffordable)->SetAdView();
}

void RaceReadyForm::OnRewardAdLoaded(void*, const platform::GameEventArgs&) {
    RefreshAdOffer();
}

void RaceReadyForm::OnCoinCountChanged(void*, const platform::GameEventArgs&) {
    bool anyAdView = false;
    for (PlayerPropertyUpgradeButton* b : upgradeButtons) {
        if (!b) continue;
        if (b->IsAdView()) {
            anyAdView = true;
            continue;
        }
        b->Refresh();
    }
    // While one button shows the ad offer, the offer stays on it.
    if (!anyAdView) RefreshAdOffer();
}

void RaceReadyForm::CloseAnimation() {
    EnableButtons(false);
    std::vector<MoveInAndOutPanel*> panels;
    for (MoveInAndOutPanel* panel : movementPanels)
        if (panel) panels.push_back(panel);
    if (panels.empty()) {
        CloseSelf();
        return;
    }
    for (std::size_t i = 0; i < panels.size(); ++i) {
        if (i + 1 < panels.size())
            panels[i]->MoveOut();
        else
            panels[i]->MoveOut([this] { CloseSelf(); });
    }
}

void RaceReadyForm::Describe(platform::FieldSet<RaceReadyForm>& f) {
    f.Base<GameUIFormLogic>()
        .Field("movementPanels", &RaceReadyForm::movementPanels)
        .Field("garageEntranceButton", &RaceReadyForm::garageEntranceButton)
        .Field("upgradeButtons", &RaceReadyForm::upgradeButtons);
}

}  // namespace game
