#include "game/race/evaluation/RaceEvaluationSystemBase.h"

#include <exception>
#include <utility>

#include "game/car/CarEntity.h"
#include "game/data/GameDataSystem.h"
#include "game/ui/UIUtility.h"
#include "game/ui/forms/ControlForm.h"
#include "game/ui/forms/RaceForm.h"
#include "platform/engine/GameObject.h"
#include "platform/tasks/CompletionSource.h"
#include "platform/ui/Button.h"

namespace game {

void RaceEvaluationSystemBase::Construct(CarEntity* firstPlaceCar) {
    this->firstPlaceCar = firstPlaceCar;
}

void RaceEvaluationSystemBase::StartEvaluation(std::function<void()> onComplete) {
    onEvaluationComplete = std::move(onComplete);
    // No restart once the result is being decided.
    if (auto* raceForm = UIUtility::GetForm<RaceForm>(RaceForm::UniqueId()))
        if (platform::Button* restart = raceForm->RestartButton()) restart->gameObject()->SetActive(false);
    RunEvaluationAsync().Forget();
}

platform::Task<> RaceEvaluationSystemBase::RunEvaluationAsync() {
    auto self = SharedThis(this);
    std::exception_ptr failure;
    try {
        co_await EvaluationAsync();
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure) co_return;
    // Nothing completes the race's wait any more. The completion holds the waiting end flow, and that flow holds
    // this system: dropping it cancels the flow and lets both go. The error itself still reaches the hook.
    std::function<void()> dropped = std::move(onEvaluationComplete);
    onEvaluationComplete = nullptr;
    dropped = nullptr;
    std::rethrow_exception(failure);
}

platform::Task<> RaceEvaluationSystemBase::StartEvaluationAsync() {
    platform::CompletionSource<> completion;
    StartEvaluation([completion] { completion.TrySetResult(); });
    return completion.Task();
}

platform::Task<> RaceEvaluationSystemBase::EvaluationAsync() {
    co_return;
}

void RaceEvaluationSystemBase::CompleteEvaluation() {
    // By id it would remove another evaluation once a restart has removed this one.
    if (Available()) RemoveSelf();
    if (onEvaluationComplete) onEvaluationComplete();
}

void RaceEvaluationSystemBase::MoveOnWithoutReward() {
    UIUtility::CloseForm(RaceForm::UniqueId());
    UIUtility::CloseForm(ControlForm::UniqueId());
    GameDataSystem* data = GameDataSystem::Get();
    data->IncreaseRaceLevel();
    data->ResetAiDistanceZToPlayerAdjustValue();
    CompleteEvaluation();
}

}  // namespace game
