#pragma once

#include <memory>

#include "game/core/systems/SystemBase.h"
#include "game/race/inrace/RaceType.h"
#include "platform/engine/Object.h"
#include "platform/tasks/Task.h"

namespace platform {
class GameEventArgs;
}

namespace game {

class CarEntity;
class RaceEvaluationSystemBase;

// The race that is running, one at a time (normal, finale or time attack share one id): created when the
// count-down ends, it releases the cars and gives them their driving components, times the race, decides each
// frame by its rules whether the race is over, and then runs the end flow of its type.
class InRaceBaseSystem : public SystemWithId<InRaceBaseSystem> {
public:
    void OnUpdate(float deltaTime) override;
    // Starts the race, inside the creation, then listens for cars crossing the finish line.
    void OnEnable() override;
    void OnDisable() override;

    virtual RaceType ThisRaceType() const = 0;
    // A car has crossed the finish line: each race type has its own rule.
    virtual void OnCarReachFinishLine(void* sender, const platform::GameEventArgs& e) = 0;

    // Game seconds since the race started; it stops in the frame the end of the race was detected.
    float CurrentRaceTimer() const { return currentRaceTimer; }
    // The first car over the finish line, null until then (and always on a time attack).
    CarEntity* WinningCarInThisRace() const { return winningCarInThisRace.Get(); }
    // Set in the frame the end of the race is detected; the end flow runs from there.
    bool IsRaceComplete() const { return isRaceComplete; }

    // The driving components every racing car gets at the start, in their attach order.
    static void AddCarCommonComponents(CarEntity* car);
    // After the evaluation: with a lent car, asks whether the player buys it; true when the game goes to the
    // garage for it.
    static platform::Task<bool> CheckWillPurchaseTryCarAsync();

protected:
    void RaceStartProcess();
    virtual bool CheckIsRaceComplete() = 0;
    // Fire and forget, started once when the race is over. Overrides keep the system alive in their frame.
    virtual platform::Task<> OnRaceCompleteAsync();
    // The end flow's last step; nothing when a restart has removed the system already.
    void RemoveSelfIfAvailable();
    // The end flow once the race is judged: the evaluation, the lent-car question (the garage when bought), then
    // the next level or the same one again, and this system goes.
    platform::Task<> EvaluateAndMoveOnAsync(std::shared_ptr<RaceEvaluationSystemBase> evaluation, bool toNextLevel);

    platform::ObjectRef<CarEntity> winningCarInThisRace;

private:
    float currentRaceTimer = 0.0f;
    bool isRaceComplete = false;
};

}  // namespace game
