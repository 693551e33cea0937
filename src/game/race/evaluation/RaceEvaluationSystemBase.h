#pragma once

#include <functional>
#include <memory>

#include "game/core/systems/SystemBase.h"
#include "platform/engine/Object.h"
#include "platform/framework/EventHandler.h"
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

    // The race's measures for the reports, taken when the evaluation starts.
    struct RaceFacts {
        int level = 0;
        platform::ObjectRef<CarEntity> playerCar;
        int carId = -1;
        float maxAiPreferDistance = 0.0f;
        float raceTime = 0.0f;
    };
    // What a result form reported back: its choice and the multiplier (or the diamonds, for the finale).
    struct FormResult {
        bool complete = false;
        bool isRewardAdWatched = false;
        int value = 1;
    };

protected:
    void OnDisable() override;
    void OnApplicationQuit() override;

    // A subscription to a game event for as long as a flow waits on it: it goes with the flow, also when the flow
    // ends in an error.
    class ScopedEventSubscription {
    public:
        ScopedEventSubscription(int eventId, platform::EventHandler handler);
        ~ScopedEventSubscription();
        ScopedEventSubscription(const ScopedEventSubscription&) = delete;
        ScopedEventSubscription& operator=(const ScopedEventSubscription&) = delete;

    private:
        int eventId;
        platform::EventHandler handler;
    };

    virtual platform::Task<> EvaluationAsync();
    // Whether this race moves the player on a level (else the same level is played again); an evaluation that
    // fails on the way still does.
    virtual bool AdvancesLevel() const { return true; }
    // The result form this evaluation opens; closed with the counters when an evaluation fails on the way.
    virtual int ResultFormType() const { return 0; }

    // The last step of every evaluation: remove the system, then tell the race.
    void CompleteEvaluation();
    // The next level, with the computer cars' distance offset back to 0.
    void MoveToNextLevel();

    static RaceFacts CollectRaceFacts();
    static int StopRecordAverageFrameRate();
    static int JumpCount(CarEntity* car);
    // No more driving: input and engine off, brakes on.
    static void StopCar(CarEntity* car);
    // The counters may still be up from the level's load when the first touch came before they finished opening.
    static platform::Task<> OpenCoinFormAsync();
    // The evaluations' interstitial: from the level setting's minimum on, when the ad system has one ready.
    static bool InterstitialAllowed(int level);
    static platform::Task<> ShowInterstitialAsync(int level);

    std::function<void()> onEvaluationComplete;
    platform::ObjectRef<CarEntity> firstPlaceCar;

private:
    // The evaluation as StartEvaluation runs it. An error on the way is logged (a headless run still fails on it),
    // and the race moves on as its outcome says: the completion is called, which also lets go of the race's end
    // flow that waits on it.
    platform::Task<> RunEvaluationAsync();

    bool levelAdvanced = false;
    bool completed = false;
};

}  // namespace game
