#pragma once

#include "game/race/inrace/InRaceBaseSystem.h"

namespace platform {
class GameEventArgs;
}

namespace game {

// A time attack: the player drives alone against the level's clock; crossing the finish line before it runs out
// wins. The next level follows either way.
class InTimeAttackRaceSystem final : public FamilyMember<InTimeAttackRaceSystem, InRaceBaseSystem> {
public:
    RaceType ThisRaceType() const override { return RaceType::TimeAttack; }

    bool IsPlayerReachFinishLineInTime() const { return isPlayerReachFinishLineInTime; }

    // Throws "计时赛不应该有除了玩家之外的车辆" and the car's name for any car but the player's.
    void OnCarReachFinishLine(void* sender, const platform::GameEventArgs& e) override;

protected:
    bool CheckIsRaceComplete() override;
    platform::Task<> OnRaceCompleteAsync() override;

private:
    bool isPlayerReachFinishLineInTime = false;
};

}  // namespace game
