#pragma once

#include "game/race/evaluation/RaceEvaluationSystemBase.h"

namespace game {

// The end of a finale: after a win it waits for the winner to land on the champion platform, then shows the
// finishing order and pays the diamonds of the player's place (more through a rewarded ad). The level always
// moves on.
class FinaleRaceEvaluationSystem final : public FamilyMember<FinaleRaceEvaluationSystem, RaceEvaluationSystemBase> {
protected:
    platform::Task<> EvaluationAsync() override;
    int ResultFormType() const override;
};

}  // namespace game
