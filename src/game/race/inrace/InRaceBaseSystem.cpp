/*
 * Carries a race from the start to the handover to the next scene. OnEnable fits out the cars and
 * subscribes to the finish line; the subclass's handler records who crossed, and OnUpdate polls
 * CheckIsRaceComplete and starts OnRaceCompleteAsync once. The subclass builds its evaluation
 * there and passes it to EvaluateAndMoveOnAsync, which waits for it and then goes to the garage,
 * the next level or the same race again.
 */
#include "game/race/inrace/InRaceBaseSystem.h"

#include <memory>
#include <stdexcept>

#include "game/car/CarEntity.h"
#include "game/car/detectors/CarDeceleratorDetector.h"
#include "game/car/detectors/CarFinishJumpLineDetector.h"
#include "game/car/detectors/CarJumpCounter.h"
#include "game/car/detectors/CarNitrogenTankPicker.h"
#include "game/car/detectors/CarStableDetector.h"
#include "game/car/driving/CarBrakeAtStart.h"
#include "game/car/driving/CarEngine.h"
#include "game/car/driving/CarJumpAmplify.h"
#include "game/car/driving/CarPenetratePrevent.h"
#include "game/car/driving/CarPosConstrain.h"
#include "game/car/driving/CarRollOverHandler.h"
#include "game/car/driving/CarSpeedLimiter.h"
#include "game/car/driving/CarSpeedUpdater.h"
#include "game/car/driving/CarStabilizer.h"
#include "game/car/effects/CarDustFx.h"
#include "game/car/wheels/CarWheelCrushCar.h"
#include "game/car/wheels/CarWheelPhysicMove.h"
#include "game/core/Framework.h"
#include "game/core/events/OnCarReachFinishLineEventArgs.h"
#include "game/core/procedures/CustomProcedureComponent.h"
#include "game/core/procedures/ProcedureRace.h"
#include "game/data/GameDataSystem.h"
#include "game/race/RaceCarSystem.h"
#include "game/race/RaceMainSystem.h"
#include "game/race/evaluation/RaceEvaluationSystemBase.h"
#include "game/race/trycar/TryCarSystem.h"
#include "game/services/analytics/ReportEventSystem.h"
#include "game/services/quality/QualitySystem.h"
#include "game/ui/UIUtility.h"
#include "game/ui/forms/RaceForm.h"
#include "game/ui/widgets/SwipeHint.h"
#include "platform/engine/GameObject.h"
#include "platform/framework/EventComponent.h"
#include "platform/tasks/Waits.h"
#include "platform/ui/Button.h"

namespace game {

void InRaceBaseSystem::OnEnable() {
    SystemWithId::OnEnable();
    // Comes before the subscription: it throws when there is no player car, and then no handler is
    // left registered.
    RaceStartProcess();
    // The handler is virtual, so binding the base method still reaches the subclass's override.
    // OnDisable has to bind the same method for the unsubscribe to match.
    if (platform::EventComponent* events = Framework::EventComponent())
        events->Subscribe(OnCarReachFinishLineEventArgs::UniqueId(),
                          platform::EventHandler::Bind<&InRaceBaseSystem::OnCarReachFinishLine>(this));
}

void InRaceBaseSystem::OnDisable() {
    SystemWithId::OnDisable();
    if (platform::EventComponent* events = Framework::EventComponent())
        events->Unsubscribe(OnCarReachFinishLineEventArgs::UniqueId(),
                            platform::EventHandler::Bind<&InRaceBaseSystem::OnCarReachFinishLine>(this));
}

void InRaceBaseSystem::RaceStartProcess() {
    currentRaceTimer = 0.0f;
    RaceCarSystem* cars = RaceCarSystem::Get();
    if (!cars || !cars->PlayerCarEntity()) throw std::runtime_error("比赛开始时没有玩家车辆");
    CarEntity* player = cars->PlayerCarEntity();
    player->RemoveComponent(CarBrakeAtStart::UniqueId());
    // Given to the player's car alone; the components added by AddCarCommonComponents go to the AI
    // cars too.
    player->AddComponent(std::make_shared<CarJumpCounter>());
    AddCarCommonComponents(player);
    for (CarEntity* ai : cars->AllAiCars()) {
        ai->RemoveComponent(CarBrakeAtStart::UniqueId());
        AddCarCommonComponents(ai);
    }

    const int level = GameDataSystem::Get()->Level();
    if (ReportEventSystem* report = ReportEventSystem::Get())
        report->ReportRaceStart(level, player->CarId(), cars->GetAiMaxPreferDistanceZToPlayer());
    if (QualitySystem* quality = QualitySystem::Get()) quality->StartRecordAverageFrameRate();

    // The form may not be open, and the race starts without it.
    if (auto* raceForm = UIUtility::GetForm<RaceForm>(RaceForm::UniqueId())) {
        if (game::SwipeHint* hint = raceForm->SwipeHint()) hint->gameObject()->SetActive(false);
        // Levels 1 and 2 hide the restart button; it appears from level 3.
        if (platform::Button* restart = raceForm->RestartButton()) restart->gameObject()->SetActive(level > 2);
    }
}

// Creates new component objects on each call, so no two cars share one.
void InRaceBaseSystem::AddCarCommonComponents(CarEntity* car) {
    car->AddComponent(std::make_shared<CarSpeedUpdater>());
    car->AddComponent(std::make_shared<CarStableDetector>());
    car->AddComponent(std::make_shared<CarEngine>());
    car->AddComponent(std::make_shared<CarStabilizer>());
    car->AddComponent(std::make_shared<CarPosConstrain>());
    car->AddComponent(std::make_shared<CarSpeedLimiter>());
    car->AddComponent(std::make_shared<CarRollOverHandler>());
    car->AddComponent(std::make_shared<CarDeceleratorDetector>());
    car->AddComponent(std::make_shared<CarJumpAmplify>());
    car->AddComponent(std::make_shared<CarFinishJumpLineDetector>());
    car->AddComponent(std::make_shared<CarPenetratePrevent>());
    car->AddComponent(std::make_shared<CarNitrogenTankPicker>());
    car->AddComponent(std::make_shared<CarWheelPhysicMove>());
    car->AddComponent(std::make_shared<CarDustFx>());
    car->AddComponent(std::make_shared<CarWheelCrushCar>());
}

void InRaceBaseSystem::OnUpdate(float deltaTime) {
    SystemWithId::OnUpdate(deltaTime);
    // After the end the timer stands still and completion cannot start a second time.
    if (isRaceComplete) return;
    // The frame that detects the end still counts.
    currentRaceTimer += deltaTime;
    if (!CheckIsRaceComplete()) return;
    // Set before the task is started, so the flag already holds for whatever the task runs at
    // once.
    isRaceComplete = true;
    // Nobody awaits this task, so it has to keep the system alive itself, as the implementations
    // do through SharedThis.
    OnRaceCompleteAsync().Forget();
}

// Default for a race without an evaluation: it waits one yield and leaves the race in place.
platform::Task<> InRaceBaseSystem::OnRaceCompleteAsync() {
    auto self = SharedThis(this);
    co_await platform::Yield();
}

void InRaceBaseSystem::RemoveSelfIfAvailable() {
    // RemoveSelf goes by the family id: once a restart has removed this race, it would hit the next one.
    if (Available()) RemoveSelf();
}

// Shared ending for the race types. A normal race passes true for toNextLevel only on a win, the
// finale passes true whatever the place. The evaluation is taken by value, so the coroutine owns a
// reference to it until it has finished.
platform::Task<> InRaceBaseSystem::EvaluateAndMoveOnAsync(std::shared_ptr<RaceEvaluationSystemBase> evaluation,
                                                          bool toNextLevel) {
    auto self = SharedThis(this);
    co_await evaluation->StartEvaluationAsync();
    // True means the change to the garage is already under way; loading a level as well would
    // compete with it.
    if (co_await CheckWillPurchaseTryCarAsync()) {
        RemoveSelfIfAvailable();
        co_return;
    }
    if (RaceMainSystem* main = RaceMainSystem::Get()) {
        if (toNextLevel)
            main->LoadNextLevelAsync();
        else
            main->ReloadCurrentRaceAsync().Forget();
    }
    RemoveSelfIfAvailable();
}

// Returns false when no car is on trial or the player declines, and true once the change to the
// garage has been started, not completed.
platform::Task<bool> InRaceBaseSystem::CheckWillPurchaseTryCarAsync() {
    TryCarSystem* tryCar = TryCarSystem::Get();
    if (!tryCar) co_return false;
    // The try-car system can be removed while the player is being asked; this reference keeps it
    // alive until the answer.
    auto keep = tryCar->shared_from_this();
    const bool buy = co_await tryCar->AskPlayerWillingBuyTryCarAsync();
    if (!buy) co_return false;
    auto* procedures = Framework::ProcedureComponent();
    // Null both without a procedure component and when another procedure is current. Only
    // ProcedureRace offers the way to the garage used here, so either case throws.
    auto* race = procedures ? dynamic_cast<ProcedureRace*>(procedures->CurrentProcedure()) : nullptr;
    if (!race) throw std::runtime_error("需要在ProcedureRace中才能进入车库");
    race->GotoGarageSceneAsync().Forget();
    co_return true;
}

}  // namespace game
