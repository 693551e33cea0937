#pragma once

#include "game/race/inrace/InRaceBaseSystem.h"

namespace platform {
class GameEventArgs;
}

namespace game {

// A normal race: the first car over the finish line wins; a win loads the next level, a loss the same one.
class InNormalRaceSystem final : public FamilyMember<InNormalRaceSystem, InRaceBaseSystem> {
public:
    RaceType ThisRaceType() const override { return RaceType::Normal; }

    void OnCarReachFinishLine(void* sender, const platform::GameEventArgs& e) override;

protected:
    bool CheckIsRaceComplete() override { return winningCarInThisRace.Get() != nullptr; }
    platform::Task<> OnRaceCompleteAsync() override;
};

}  // namespace game
