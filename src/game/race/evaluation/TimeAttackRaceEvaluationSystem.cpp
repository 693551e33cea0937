#include "game/race/evaluation/TimeAttackRaceEvaluationSystem.h"

#include "game/race/start/TimeAttackRaceWatchSystem.h"

namespace game {

void TimeAttackRaceEvaluationSystem::Construct(CarEntity* firstPlaceCar, float boostRemainedSeconds, bool isWin) {
    RaceEvaluationSystemBase::Construct(firstPlaceCar);
    this->boostRemainedSeconds = boostRemainedSeconds;
    this->isWin = isWin;
}

platform::Task<> TimeAttackRaceEvaluationSystem::EvaluationAsync() {
    auto self = SharedThis(this);
    SystemEntry::RemoveSystem(TimeAttackRaceWatchSystem::StaticId());
    MoveOnWithoutReward();
    co_return;
}

}  // namespace game
