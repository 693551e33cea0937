#include "game/race/evaluation/TimeAttackRaceEvaluationSystem.h"

#include "game/race/RaceStateOfSystems.h"
#include "game/race/start/TimeAttackRaceWatchSystem.h"

namespace game {

// Wherever this system is linked in, the folders below the race read it through the race state.
[[maybe_unused]] static const bool raceStateInstalled = RaceStateOfSystems::Install();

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
