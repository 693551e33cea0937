#pragma once

#include "game/race/inrace/InRaceBaseSystem.h"

namespace platform {
class GameEventArgs;
}

namespace game {

// The fifth race of a loop: the first car over the line wins, but the result waits until the player's car has
// crossed too; the next level follows whatever the place.
class InFinaleRaceSystem final : public FamilyMember<InFinaleRaceSystem, InRaceBaseSystem> {
public:
    RaceType ThisRaceType() const override { return RaceType::Finale; }

    bool IsPlayerCarReachFinishLine() const { return isPlayerCarReachFinishLine; }

    void OnCarReachFinishLine(void* sender, const platform::GameEventArgs& e) override;

protected:
    bool CheckIsRaceComplete() override { return winningCarInThisRace.Get() != nullptr; }
    platform::Task<> OnRaceCompleteAsync() override;

private:
    bool isPlayerCarReachFinishLine = false;
};

}  // namespace game
