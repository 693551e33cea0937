#include "game/race/evaluation/FinaleRaceEvaluationSystem.h"

#include "game/data/GameDataSystem.h"
#include "game/ui/UIUtility.h"
#include "game/ui/forms/ControlForm.h"
#include "game/ui/forms/RaceForm.h"

namespace game {

platform::Task<> FinaleRaceEvaluationSystem::EvaluationAsync() {
    auto self = SharedThis(this);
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
