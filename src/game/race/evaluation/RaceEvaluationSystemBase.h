#pragma once

#include <functional>

#include "game/core/systems/SystemBase.h"
#include "platform/engine/Object.h"
#include "platform/tasks/Task.h"

namespace game {

class CarEntity;

// The end of one race (one at a time: normal, finale and time attack share one id): stops the cars, waits for
// the player's result, pays it through the result form, reports it and moves the player's progress on; then
// it removes itself and calls its completion.
class RaceEvaluationSystemBase : public SystemWithId<RaceEvaluationSystemBase> {
public:
    void Construct(CarEntity* firstPlaceCar);

    // Hides the restart button of the race display and starts the evaluation without waiting for it.
    void StartEvaluation(std::function<void()> onComplete);
    // Completes when the evaluation calls its completion, with the system already removed.
    platform::Task<> StartEvaluationAsync();

    CarEntity* FirstPlaceCar() const { return firstPlaceCar.Get(); }

protected:
    virtual platform::Task<> EvaluationAsync();
    // The evaluation as StartEvaluation runs it; a failed one lets go of its completion.
    platform::Task<> RunEvaluationAsync();
    // The last step of every evaluation: remove the system, then tell the race.
    void CompleteEvaluation();
    // The finale and time-attack evaluations until they pay: close the race display and the touch pad (the next
    // level's load opens them again), advance the level, reset the computer cars' offset, complete.
    void MoveOnWithoutReward();

    std::function<void()> onEvaluationComplete;
    platform::ObjectRef<CarEntity> firstPlaceCar;
};

}  // namespace game
