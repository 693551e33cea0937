#include "game/race/evaluation/RaceEvaluationSystemBase.h"

#include <exception>
#include <string>
#include <utility>

#include "game/car/CarEntity.h"
#include "game/car/detectors/CarJumpCounter.h"
#include "game/car/driving/CarBrake.h"
#include "game/car/driving/CarEngine.h"
#include "game/car/input/CarInputBase.h"
#include "game/core/Framework.h"
#include "game/data/GameDataSystem.h"
#include "game/data/settings/AdvertisementSetting.h"
#include "game/race/RaceCarSystem.h"
#include "game/race/inrace/InRaceBaseSystem.h"
#include "game/services/ServiceSettings.h"
#include "game/services/ads/AdvertisementSystem.h"
#include "game/services/analytics/ReportEventSystem.h"
#include "game/services/quality/QualitySystem.h"
#include "game/ui/UIUtility.h"
#include "game/ui/forms/CoinForm.h"
#include "game/ui/forms/RaceForm.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/framework/EventComponent.h"
#include "platform/tasks/CompletionSource.h"
#include "platform/tasks/OperationCanceledException.h"
#include "platform/tasks/Waits.h"
#include "platform/ui/Button.h"

namespace game {

RaceEvaluationSystemBase::ScopedEventSubscription::ScopedEventSubscription(int eventId, platform::EventHandler handler)
    : eventId(eventId), handler(handler) {
    if (platform::EventComponent* events = Framework::EventComponent()) events->Subscribe(eventId, handler);
}

RaceEvaluationSystemBase::ScopedEventSubscription::~ScopedEventSubscription() {
    platform::EventComponent* events = Framework::EventComponent();
    if (!events) return;
    try {
        events->Unsubscribe(eventId, handler);
    } catch (const std::exception&) {
        // The event component was torn down and rebuilt under the flow (a shutdown): nothing left to leave.
    }
}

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

platform::Task<> RaceEvaluationSystemBase::StartEvaluationAsync() {
    platform::CompletionSource<> completion;
    StartEvaluation([completion] { completion.TrySetResult(); });
    return completion.Task();
}

platform::Task<> RaceEvaluationSystemBase::EvaluationAsync() {
    co_return;
}

platform::Task<> RaceEvaluationSystemBase::RunEvaluationAsync() {
    auto self = SharedThis(this);
    std::exception_ptr error;
    try {
        co_await EvaluationAsync();
    } catch (const platform::OperationCanceledException&) {
        // The game is shutting down under the flow: nothing to move on to.
        throw;
    } catch (...) {
        error = std::current_exception();
    }
    if (!error || completed) co_return;
    // Logged (a headless run still fails on it), but the player is not left on a dead result screen.
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        platform::Debug::LogError(std::string("race evaluation failed: ") + e.what());
    } catch (...) {
        platform::Debug::LogError("race evaluation failed");
    }
    if (AdvancesLevel() && !levelAdvanced) MoveToNextLevel();
    if (const int form = ResultFormType()) UIUtility::CloseForm(form);
    UIUtility::CloseForm(CoinForm::UniqueId());
    CompleteEvaluation();
}

void RaceEvaluationSystemBase::CompleteEvaluation() {
    completed = true;
    auto callback = std::exchange(onEvaluationComplete, nullptr);
    // By id it would remove another evaluation once a restart has removed this one.
    if (Available()) RemoveSelf();
    if (callback) callback();
}

// Removed or quit before it was through (the game quits under the result form): the race's end flow that waits on
// the completion holds this system, and this system the completion; let go, so neither keeps the other alive.
void RaceEvaluationSystemBase::OnDisable() {
    SystemWithId<RaceEvaluationSystemBase>::OnDisable();
    if (!completed) onEvaluationComplete = nullptr;
}

void RaceEvaluationSystemBase::OnApplicationQuit() {
    SystemWithId<RaceEvaluationSystemBase>::OnApplicationQuit();
    if (!completed) onEvaluationComplete = nullptr;
}

void RaceEvaluationSystemBase::MoveToNextLevel() {
    levelAdvanced = true;
    GameDataSystem* data = GameDataSystem::Get();
    if (!data) return;
    data->IncreaseRaceLevel();
    data->ResetAiDistanceZToPlayerAdjustValue();
}

RaceEvaluationSystemBase::RaceFacts RaceEvaluationSystemBase::CollectRaceFacts() {
    RaceFacts facts;
    facts.level = GameDataSystem::Get()->Level();
    if (RaceCarSystem* cars = RaceCarSystem::Get()) {
        facts.playerCar = cars->PlayerCarEntity();
        facts.maxAiPreferDistance = cars->GetAiMaxPreferDistanceZToPlayer();
    }
    if (CarEntity* car = facts.playerCar.Get()) facts.carId = car->CarId();
    if (InRaceBaseSystem* race = InRaceBaseSystem::Get()) facts.raceTime = race->CurrentRaceTimer();
    return facts;
}

int RaceEvaluationSystemBase::StopRecordAverageFrameRate() {
    QualitySystem* quality = QualitySystem::Get();
    return quality ? quality->StopRecordAverageFrameRate() : 0;
}

int RaceEvaluationSystemBase::JumpCount(CarEntity* car) {
    auto* counter = car ? dynamic_cast<CarJumpCounter*>(car->GetComponent(CarJumpCounter::UniqueId())) : nullptr;
    return counter ? counter->JumpCount() : 0;
}

void RaceEvaluationSystemBase::StopCar(CarEntity* car) {
    if (!car) return;
    car->RemoveComponent(CarInputBase::UniqueId());
    car->RemoveComponent(CarEngine::UniqueId());
    // A car already braking (held at a finish) keeps its brake: a second one under the same id would be refused.
    if (!car->ContainComponent(CarBrake::UniqueId())) car->AddComponent(std::make_shared<CarBrake>());
}

platform::Task<> RaceEvaluationSystemBase::OpenCoinFormAsync() {
    co_await UIUtility::OpenFormOrWaitingFormOpen(CoinForm::UniqueId());
}

bool RaceEvaluationSystemBase::InterstitialAllowed(int level) {
    AdvertisementSystem* ads = AdvertisementSystem::Get();
    return ads && level >= ServiceSettings::Advertisement().InterstitialAdCanPlayMinLevel() &&
           ads->CanShowInterstitial();
}

platform::Task<> RaceEvaluationSystemBase::ShowInterstitialAsync(int level) {
    if (ReportEventSystem* report = ReportEventSystem::Get()) report->ReportInterstitialAdPlay(level);
    co_await AdvertisementSystem::Get()->ShowInterstitialAsync();
}

}  // namespace game
