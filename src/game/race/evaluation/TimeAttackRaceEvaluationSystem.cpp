#include "game/race/evaluation/TimeAttackRaceEvaluationSystem.h"

#include "game/data/GameDataSystem.h"
#include "game/race/start/TimeAttackRaceWatchSystem.h"
#include "game/ui/UIUtility.h"
#include "game/ui/forms/ControlForm.h"
#include "game/ui/forms/RaceForm.h"

namespace game {

void TimeAttackRaceEvaluationSystem::Construct(CarEntity* firstPlaceCar, float boostRemainedSeconds, bool isWin) {
    RaceEvaluationSystemBase::Construct(firstPlaceCar);
    this->boostRemainedSeconds = boostRemainedSeconds;
    this->isWin = isWin;
}

platform::Task<> TimeAttackRaceEvaluationSystem::EvaluationAsync() {
    auto self = SharedThis(this);
    SystemEntry::RemoveSystem(TimeAttackRaceWatchSystem::StaticId());
    // The next level's load opens the touch pad again.
    UIUtility::CloseForm(RaceForm::UniqueId());
    UIUtility::CloseForm(ControlForm::UniqueId());
    GameDataSystem* data = GameDataSystem::Get();
    data->IncreaseRaceLevel();
    data->ResetAiDistanceZToPlayerAdjustValue();
    CompleteEvaluation();
    co_return;
}

}  // namespace game
