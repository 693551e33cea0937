#pragma once

#include "game/race/evaluation/RaceEvaluationSystemBase.h"

namespace game {

// The end of a normal race. A win pays the coins of the score platform the player's car comes to rest on and
// moves on a level; a loss pays the level's fail coins and lets the computer cars start further back next time.
class NormalRaceEvaluationSystem final : public FamilyMember<NormalRaceEvaluationSystem, RaceEvaluationSystemBase> {
public:
    platform::Task<> WinningEvaluationAsync();
    platform::Task<> LoseEvaluationAsync();

protected:
    platform::Task<> EvaluationAsync() override;
    // Only a win moves on; a loss plays the level again.
    bool AdvancesLevel() const override;
    int ResultFormType() const override;
};

}  // namespace game
