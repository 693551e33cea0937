#pragma once

#include "game/race/evaluation/RaceEvaluationSystemBase.h"

namespace game {

// Stand-in until the time-attack evaluation lands: takes the level's clock away, pays nothing and moves the
// player on a level (after a win and a failure alike), so the next level loads.
class TimeAttackRaceEvaluationSystem final
    : public FamilyMember<TimeAttackRaceEvaluationSystem, RaceEvaluationSystemBase> {
public:
    void Construct(CarEntity* firstPlaceCar, float boostRemainedSeconds, bool isWin);

    // The clock's seconds left when the player crossed the finish line; the timer shows them once the clock is
    // gone.
    float BoostRemainedSeconds() const { return boostRemainedSeconds; }
    bool IsWin() const { return isWin; }

protected:
    platform::Task<> EvaluationAsync() override;

private:
    float boostRemainedSeconds = 0.0f;
    bool isWin = false;
};

}  // namespace game
