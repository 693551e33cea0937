#pragma once

#include <vector>

#include "game/ui/GameUIFormLogic.h"
#include "platform/framework/EventComponent.h"

namespace game {

class GarageEntranceButton;
class MoveInAndOutPanel;
class PlayerPropertyUpgradeButton;

// The screen that waits for the first touch before a race: the level and its map, the loop's progress, the
// engine, boost and bonus upgrades and the garage entrance. Its panels slide in on open and out at the start.
class RaceReadyForm final : public GameUIFormLogicWithId<RaceReadyForm> {
public:
    static void Describe(platform::FieldSet<RaceReadyForm>& f);

    const std::vector<MoveInAndOutPanel*>& MovementPanels() const { return movementPanels; }
    GarageEntranceButton* GetGarageEntranceButton() const { return garageEntranceButton; }
    const std::vector<PlayerPropertyUpgradeButton*>& UpgradeButtons() const { return upgradeButtons; }

    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, void* userData) override;

    // Disables every button, slides the panels out and closes the form when the last one is out.
    void CloseAnimation();

private:
    void RefreshAdOffer();
    void OnRewardAdLoaded(void* sender, const platform::GameEventArgs& e);
    void OnCoinCountChanged(void* sender, const platform::GameEventArgs& e);
    void EnableButtons(bool enable);

    std::vector<MoveInAndOutPanel*> movementPanels;
    GarageEntranceButton* garageEntranceButton = nullptr;
    std::vector<PlayerPropertyUpgradeButton*> upgradeButtons;
};

}  // namespace game
