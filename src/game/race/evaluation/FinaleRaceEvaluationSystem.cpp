#include "game/race/evaluation/FinaleRaceEvaluationSystem.h"

namespace game {

platform::Task<> FinaleRaceEvaluationSystem::EvaluationAsync() {
    auto self = SharedThis(this);
    MoveOnWithoutReward();
    co_return;
}

}  // namespace game
