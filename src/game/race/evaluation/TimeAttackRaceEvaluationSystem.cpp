/*
 * Ends a time attack race. After a win the car is turned into a climber that is pushed up the
 * finish curve for the boost seconds left, and the highest block it lit sets the diamonds; after a
 * loss the car is braked and a fixed amount is paid. While the win flow waits, OnUpdate passes the
 * block the car's detector sees to the finish road, and the flow reads from that road whether the
 * top is lit and what to pay. Both outcomes join in PayAndMoveOnAsync. Construct has to run before
 * the evaluation starts, because the flow reads the outcome and the boost seconds it stores.
 */
#include "game/race/evaluation/TimeAttackRaceEvaluationSystem.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "game/car/CarEntity.h"
#include "game/car/detectors/CarFinishJumpLineDetector.h"
#include "game/car/detectors/CarTimeAttackScorePlatformDetector.h"
#include "game/car/driving/CarBoostAtTimeAttackFinish.h"
#include "game/car/driving/CarBrake.h"
#include "game/car/driving/CarEngine.h"
#include "game/car/driving/CarJumpAmplify.h"
#include "game/car/driving/CarPenetratePrevent.h"
#include "game/car/driving/CarSpeedLimiter.h"
#include "game/car/driving/CarStabilizer.h"
#include "game/car/driving/CarSuppressOnRoad.h"
#include "game/car/effects/CarNitrogenEffect.h"
#include "game/car/input/CarInputBase.h"
#include "game/course/finish/CurveRoadBlock.h"
#include "game/course/finish/TimeAttackLevelFinishRoadEntity.h"
#include "game/data/settings/GameSetting.h"
#include "game/data/settings/SettingUtility.h"
#include "game/race/CarsRaceProgressSystem.h"
#include "game/race/RaceRoadSystem.h"
#include "game/race/start/TimeAttackRaceWatchSystem.h"
#include "game/services/analytics/RaceCompleteStatusName.h"
#include "game/services/analytics/RaceLoseRewardTypeName.h"
#include "game/services/analytics/RaceTypeReportName.h"
#include "game/services/analytics/RaceWinningRewardTypeName.h"
#include "game/services/analytics/ReportEventSystem.h"
#include "game/ui/UIUtility.h"
#include "game/ui/evaluation/TimeAttackRaceEvaluationForm.h"
#include "game/ui/forms/CoinForm.h"
#include "game/ui/forms/ControlForm.h"
#include "game/ui/forms/RaceForm.h"
#include "platform/engine/Time.h"
#include "platform/physics/Rigidbody.h"
#include "platform/tasks/Waits.h"

namespace game {

// The cast gives null both for a finish of another type and when no finish was found, so either
// case throws here, before any flow depends on the road.
void TimeAttackRaceEvaluationSystem::OnEnable() {
    FamilyMember::OnEnable();
    FinishRoadSegmentEntity* finish = nullptr;
    if (const RaceRoadSystem* road = RaceRoadSystem::Get()) road->GetFinishRoadSegment(finish, 0);
    auto* timeAttackFinish = dynamic_cast<TimeAttackLevelFinishRoadEntity*>(finish);
    if (!timeAttackFinish) throw std::runtime_error("当前终点道路类型不是TimeAttackLevelFinishRoadEntity");
    timeAttackLevelFinishRoadEntity = timeAttackFinish;
}

// The car is needed for either outcome: a win pushes it up the curve, a loss brakes it. The boost
// seconds are counted down in place during the climb, so they do not keep their starting value.
void TimeAttackRaceEvaluationSystem::Construct(CarEntity* firstPlaceCar, float boostRemainedSeconds, bool isWin) {
    RaceEvaluationSystemBase::Construct(firstPlaceCar);
    this->boostRemainedSeconds = boostRemainedSeconds;
    this->isWin = isWin;
}

// This system adds the detector only in the win flow, so until then there is normally nothing to
// pass on. It goes on through the push and the coasting after it; a block lit once WinDiamonds has
// been read no longer changes the pay.
void TimeAttackRaceEvaluationSystem::OnUpdate(float deltaTime) {
    FamilyMember::OnUpdate(deltaTime);
    CarEntity* car = firstPlaceCar.Get();
    TimeAttackLevelFinishRoadEntity* finish = timeAttackLevelFinishRoadEntity.Get();
    if (!car || !finish) return;
    const auto* detector = dynamic_cast<const CarTimeAttackScorePlatformDetector*>(
        car->GetComponent(CarTimeAttackScorePlatformDetector::UniqueId()));
    if (detector && detector->CurrentDetectedCurveRoadBlock())
        finish->OnCarDetectScoreBlock(detector->CurrentDetectedCurveRoadBlock());
}

int TimeAttackRaceEvaluationSystem::ResultFormType() const {
    return TimeAttackRaceEvaluationForm::UniqueId();
}

platform::Task<> TimeAttackRaceEvaluationSystem::EvaluationAsync() {
    auto self = SharedThis(this);
    // From here on the timer shows the seconds left for the push, and a later level never meets this clock.
    SystemEntry::RemoveSystem(TimeAttackRaceWatchSystem::StaticId());
    if (isWin)
        co_await WinEvaluationAsync();
    else
        co_await FailEvaluationAsync();
}

// Runs in three stages: refit the car and push it, cut the drive and let it coast, then pay. The
// first stage begins without any wait, so the car is changed in the same step in which the flow
// starts.
platform::Task<> TimeAttackRaceEvaluationSystem::WinEvaluationAsync() {
    auto self = SharedThis(this);
    const RaceFacts facts = CollectRaceFacts();
    const int frameRate = StopRecordAverageFrameRate();
    if (ReportEventSystem* report = ReportEventSystem::Get())
        report->ReportRaceWinning(facts.level, facts.carId, 0.0f, 0.0f, frameRate, facts.raceTime);

    // The car becomes a climber: no more driving or jumping, held on the curve and pushed up it. All in the frame
    // the race ends, before the car can reach the jump line.
    CarEntity* car = firstPlaceCar.Get();
    if (car) {
        car->RemoveComponent(CarPenetratePrevent::UniqueId());
        car->RemoveComponent(CarInputBase::UniqueId());
        car->RemoveComponent(CarJumpAmplify::UniqueId());
        car->RemoveComponent(CarFinishJumpLineDetector::UniqueId());
        // The stabilizer itself stays on; only its pitch clamp is switched off, since a car on the
        // curve has to tilt upwards.
        if (auto* stabilizer = dynamic_cast<CarStabilizer*>(car->GetComponent(CarStabilizer::UniqueId())))
            stabilizer->SetStopPitchClamp(true);
        // OnUpdate finds blocks through this component. Without it no block would be lit, the top
        // could not end the push early, and the pay would fall back to the first block.
        car->AddComponent(std::make_shared<CarTimeAttackScorePlatformDetector>());
        car->RemoveComponent(CarNitrogenEffect::UniqueId());
        car->RemoveComponent(CarSpeedLimiter::UniqueId());
        car->AddComponent(std::make_shared<CarBoostAtTimeAttackFinish>());
        car->AddComponent(std::make_shared<CarSuppressOnRoad>());
    }

    // With the finish road gone this is false, and the loops below then end by the time or the
    // car's movement alone.
    auto topLit = [this] {
        const TimeAttackLevelFinishRoadEntity* finish = timeAttackLevelFinishRoadEntity.Get();
        return finish && finish->IsHighestScoreRoadBlockActive();
    };
    // Ends when the boost is used up or the top block is lit, whichever comes first. With 0.05
    // seconds left and frames of 0.02 the value goes 0.03, 0.01, -0.01, so the push lasts three
    // frames. With nothing left at the start it is skipped entirely.
    while (boostRemainedSeconds > 0.0f && !topLit()) {
        boostRemainedSeconds -= platform::Time::DeltaTime();
        co_await platform::Yield();
    }
    // Read again because frames have passed and the car may be gone; the pointer from before the
    // waits must not be used.
    car = firstPlaceCar.Get();
    if (car) {
        // The effect was already removed before the boost component was added; this second removal
        // also takes away one that came up during the push.
        car->RemoveComponent(CarNitrogenEffect::UniqueId());
        car->RemoveComponent(CarBoostAtTimeAttackFinish::UniqueId());
        car->RemoveComponent(CarEngine::UniqueId());
        if (!car->ContainComponent(CarBrake::UniqueId())) car->AddComponent(std::make_shared<CarBrake>());
    }
    // A braked car can still roll upwards and light further blocks, so the pay has to wait until
    // it stops gaining height. Level or downward movement, a missing car or a missing body all
    // count as no longer rising.
    auto rising = [this] {
        const CarEntity* climber = firstPlaceCar.Get();
        return climber && climber->Rigidbody() && climber->Rigidbody()->Velocity().y > 0.0f;
    };
    while (rising() && !topLit())
        co_await platform::Yield();

    UIUtility::CloseForm(RaceForm::UniqueId());
    // The diamonds are read only now, after both loops, so blocks lit while coasting count. The
    // 1.0 is the full progress of a car that crossed the finish.
    co_await PayAndMoveOnAsync(WinDiamonds(), facts, frameRate, 1.0f);
}

platform::Task<> TimeAttackRaceEvaluationSystem::FailEvaluationAsync() {
    auto self = SharedThis(this);
    UIUtility::CloseForm(RaceForm::UniqueId());
    const RaceFacts facts = CollectRaceFacts();
    const int frameRate = StopRecordAverageFrameRate();
    float playerProgress = 0.0f;
    float playerFinishProgress = 0.0f;
    if (const CarsRaceProgressSystem* progress = CarsRaceProgressSystem::Get())
        progress->GetPlayerProgress(playerProgress, playerFinishProgress);
    if (ReportEventSystem* report = ReportEventSystem::Get())
        report->ReportRaceLose(facts.level, facts.carId, 0.0f, playerProgress, frameRate, facts.raceTime);
    // No wait for a landing or a climb follows: the car is braked at once and the flow goes
    // straight to paying.
    StopCar(firstPlaceCar.Get());
    // The amount comes from the settings and does not depend on the progress, which is only
    // reported.
    co_await PayAndMoveOnAsync(Utility::SettingUtility::GameSetting()->TimeAttackLevelFailDiamondReward(), facts,
                               frameRate, playerProgress);
}

// Pays one block, not the sum of the lit ones. With none lit, the first entry that is not null
// counts: for a list of null, 5, 10 the result is 5.
int TimeAttackRaceEvaluationSystem::WinDiamonds() const {
    const TimeAttackLevelFinishRoadEntity* finish = timeAttackLevelFinishRoadEntity.Get();
    if (!finish) return 0;
    if (const CurveRoadBlock* highest = finish->HighestActiveRoadBlock()) return highest->Score();
    // The car lit nothing (its detector only ever saw plain road): it did cross in time, so the first block pays.
    for (const CurveRoadBlock* block : finish->CurveRoadBlocks())
        if (block) return block->Score();
    // Reached only when the road has no block at all to pay by.
    return 0;
}

// The facts are taken by value, so the coroutine keeps its own copy across its waits. Its level
// stays the one just played, although the stored level moves on before the report and the
// interstitial check.
platform::Task<> TimeAttackRaceEvaluationSystem::PayAndMoveOnAsync(int diamonds, RaceFacts facts, int frameRate,
                                                                   float playerProgress) {
    auto self = SharedThis(this);
    co_await OpenCoinFormAsync();
    auto result = std::make_shared<FormResult>();
    TimeAttackRaceEvaluationForm::OpenParameter parameter;
    // The form gets the plain amount; the multiplier is known only once its callback has run.
    parameter.gainDiamondCount = diamonds;
    parameter.isWin = isWin;
    parameter.onComplete = [result](bool isRewardAdWatched, int luckyWheelMultiplier) {
        result->complete = true;
        result->isRewardAdWatched = isRewardAdWatched;
        result->value = luckyWheelMultiplier;
    };
    auto opening = UIUtility::OpenFormAsync(TimeAttackRaceEvaluationForm::UniqueId(), std::move(parameter));
    co_await opening;
    auto formComplete = [result] { return result->complete; };
    co_await platform::WaitUntil(formComplete);

    // A failed time attack moves on too; neither outcome counts as a played race.
    MoveToNextLevel();
    // Exactly one of the two reward types is filled, the winning one or the losing one. The pay
    // goes into the last argument and the coins before it are 0: 10 diamonds with a multiplier of
    // 3 are reported as 30.
    if (ReportEventSystem* report = ReportEventSystem::Get()) {
        const bool watched = result->isRewardAdWatched;
        report->ReportEvaluationComplete(
            RaceTypeReportName::TimeAttackRace, facts.level, facts.carId, 0.0f, 0.0f, playerProgress, frameRate,
            facts.raceTime, JumpCount(facts.playerCar.Get()),
            isWin ? RaceCompleteStatusName::Winning : RaceCompleteStatusName::Lose,
            isWin ? std::optional<std::string>(watched ? RaceWinningRewardTypeName::LuckyWheelReward
                                                       : RaceWinningRewardTypeName::NoReward)
                  : std::nullopt,
            result->value,
            isWin ? std::nullopt
                  : std::optional<std::string>(watched ? RaceLoseRewardTypeName::LuckyWheelReward
                                                       : RaceLoseRewardTypeName::NoThanksReward),
            0, diamonds * result->value);
    }
    co_await platform::Delay(1.0);
    UIUtility::CloseForm(TimeAttackRaceEvaluationForm::UniqueId());
    UIUtility::CloseForm(CoinForm::UniqueId());
    UIUtility::CloseForm(ControlForm::UniqueId());
    // As after a normal win, a watched rewarded ad rules out the interstitial, here for a loss
    // too. The forms are already closed when it shows.
    if (!result->isRewardAdWatched && InterstitialAllowed(facts.level)) co_await ShowInterstitialAsync(facts.level);
    // Has to stay last: it removes this system and lets the race go on, and only `self` keeps the
    // object alive until the coroutine returns.
    CompleteEvaluation();
}

}  // namespace game
