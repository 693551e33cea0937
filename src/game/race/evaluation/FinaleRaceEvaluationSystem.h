#pragma once

#include "game/race/evaluation/RaceEvaluationSystemBase.h"

namespace game {

// Stand-in until the finale evaluation lands: pays nothing, only moves the player on a level (whatever the
// place) with the computer cars' offset reset, so the next level loads.
class FinaleRaceEvaluationSystem final : public FamilyMember<FinaleRaceEvaluationSystem, RaceEvaluationSystemBase> {
protected:
    platform::Task<> EvaluationAsync() override;
};

}  // namespace game
