/*
 * Ends a normal race in one of two flows. EvaluationAsync takes the win flow when the player's car
 * is the first-place car and the loss flow otherwise. Both take the race facts first, open the
 * coin counter and then the result form, and wait until the form's callback fills a shared
 * FormResult. The amount is handed to that form and reported times the multiplier it returns; no
 * coin is added here. A win also waits for the car to land, since the platform sets the amount.
 * CompleteEvaluation is the last step of both, because it removes the system and tells the race.
 */
#include "game/race/evaluation/NormalRaceEvaluationSystem.h"

#include <memory>
#include <optional>
#include <string>

#include "game/car/CarEntity.h"
#include "game/car/detectors/CarFinalScorePlatformDetector.h"
#include "game/car/detectors/CarJumpCounter.h"
#include "game/car/detectors/CarTouchScorePlatformDetector.h"
#include "game/car/driving/CarBrake.h"
#include "game/car/driving/CarEngine.h"
#include "game/car/input/CarInputBase.h"
#include "game/core/Framework.h"
#include "game/core/events/OnCarLandScorePlatformEventArgs.h"
#include "game/course/finish/FinishRoadScorePlatform.h"
#include "game/data/GameDataSystem.h"
#include "game/data/settings/AdvertisementSetting.h"
#include "game/data/settings/AiSetting.h"
#include "game/data/settings/GameSetting.h"
#include "game/data/settings/SettingUtility.h"
#include "game/data/tables/LevelTable.h"
#include "game/race/CarsRaceProgressSystem.h"
#include "game/race/GameUtility.h"
#include "game/race/RaceCarSystem.h"
#include "game/race/evaluation/LandingWait.h"
#include "game/race/inrace/InRaceBaseSystem.h"
#include "game/services/ads/AdvertisementSystem.h"
#include "game/services/analytics/RaceCompleteStatusName.h"
#include "game/services/analytics/RaceLoseRewardTypeName.h"
#include "game/services/analytics/RaceTypeReportName.h"
#include "game/services/analytics/RaceWinningRewardTypeName.h"
#include "game/services/analytics/ReportEventSystem.h"
#include "game/services/quality/QualitySystem.h"
#include "game/services/sound/SoundUtility.h"
#include "game/ui/UIUtility.h"
#include "game/ui/evaluation/NormalRaceEvaluationForm.h"
#include "game/ui/forms/CoinForm.h"
#include "game/ui/forms/ControlForm.h"
#include "game/ui/forms/FailForm.h"
#include "game/ui/forms/RaceForm.h"
#include "game/ui/tutorial/SecondLevelHintSystem.h"
#include "game/ui/tutorial/WheelScaleToSpeedHintForm.h"
#include "platform/engine/Debug.h"
#include "platform/framework/EventComponent.h"
#include "platform/tasks/Waits.h"

namespace game {

namespace {

constexpr int kWinSoundId = 5;

// The callback captures the shared result by value, so the form can hold and call it without
// depending on the flow's own variables. The flow sees the answer by polling `complete`.
NormalRaceEvaluationForm::OpenParameter FormParameter(
    int gainCoinCount, bool isWin, const std::shared_ptr<RaceEvaluationSystemBase::FormResult>& result) {
    NormalRaceEvaluationForm::OpenParameter parameter;
    parameter.gainCoinCount = gainCoinCount;
    parameter.isWin = isWin;
    parameter.onComplete = [result](bool isRewardAdWatched, int luckyWheelMultiplier) {
        result->complete = true;
        result->isRewardAdWatched = isRewardAdWatched;
        result->value = luckyWheelMultiplier;
    };
    return parameter;
}

// Hears the player's car come to rest on a score platform.
struct LandingListener {
    platform::ObjectRef<CarEntity> playerCar;
    bool landed = false;
    int coinCount = 0;
    void OnCarLandScorePlatform(void*, const platform::GameEventArgs& e) {
        const auto* landing = OnCarLandScorePlatformEventArgs::From(e);
        // The event is raised for cars in general, so landings of other cars are dropped here.
        // Otherwise a computer car could set the player's pay.
        if (!landing || landing->Car() != playerCar) return;
        landed = true;
        // A landing without a platform still ends the wait, but pays 0.
        coinCount = landing->LandPlatform() ? landing->LandPlatform()->Score() : 0;
    }
};

// The player's car has not come to rest on a platform in time (it rocks on, or nothing lies under it): it is paid
// the platform under it, or the cheapest one, and its finish chain stops so that no later landing is reported.
int PayWithoutRest(CarEntity* car) {
    // Two choices in order: the platform under the car, then the lowest one. With neither the pay
    // is 0, and the race still goes on to its result form.
    FinishRoadScorePlatform* paid = CarFinalScorePlatformDetector::ScorePlatformUnder(car);
    if (!paid) paid = CarFinalScorePlatformDetector::LowestScorePlatform();
    const int coins = paid ? paid->Score() : 0;
    if (car) {
        car->RemoveComponent(CarTouchScorePlatformDetector::UniqueId());
        car->RemoveComponent(CarFinalScorePlatformDetector::UniqueId());
    }
    platform::Debug::LogWarning("the player's car did not come to rest on a score platform in time; it is paid " +
                                std::to_string(coins) + " coins");
    return coins;
}

}  // namespace

// The base asks this when a flow has failed, to decide whether the level still moves on, so it has
// to agree with the test in EvaluationAsync. The null check matters: with no player car and no
// first-place car, two null pointers would compare equal and count as a win.
bool NormalRaceEvaluationSystem::AdvancesLevel() const {
    CarEntity* player = GameUtility::GetCurrentPlayerCar();
    return player && firstPlaceCar.Get() == player;
}

int NormalRaceEvaluationSystem::ResultFormType() const {
    return NormalRaceEvaluationForm::UniqueId();
}

platform::Task<> NormalRaceEvaluationSystem::EvaluationAsync() {
    // Holds a reference to the system until the coroutine ends. CompleteEvaluation removes the
    // system while the flow is still running, and the flow still uses its members.
    auto self = SharedThis(this);
    CarEntity* player = GameUtility::GetCurrentPlayerCar();
    if (player && firstPlaceCar.Get() == player) {
        SoundUtility::PlaySound(kWinSoundId);
        co_await WinningEvaluationAsync();
    } else {
        co_await LoseEvaluationAsync();
    }
}

platform::Task<> NormalRaceEvaluationSystem::WinningEvaluationAsync() {
    auto self = SharedThis(this);
    GameDataSystem* data = GameDataSystem::Get();
    // Taken before anything is moved on. The reports and the interstitial check below therefore
    // use the level just played, even after MoveToNextLevel has changed the stored one.
    const RaceFacts facts = CollectRaceFacts();
    data->IncreaseTotalPlayedCount();
    CarsRaceProgressSystem* progress = CarsRaceProgressSystem::Get();
    const float maxAiProgress = progress ? progress->GetMaxAiProgressInRace() : 0.0f;
    // The recording stops here, so the frames of the landing wait and the result form are not in
    // the average. The one value serves both reports.
    const int frameRate = StopRecordAverageFrameRate();
    ReportEventSystem* report = ReportEventSystem::Get();
    if (report)
        report->ReportRaceWinning(facts.level, facts.carId, facts.maxAiPreferDistance, maxAiProgress, frameRate,
                                  facts.raceTime);
    // Only the computer cars are stopped. The player's car must keep moving to reach its score
    // platform.
    if (RaceCarSystem* cars = RaceCarSystem::Get())
        for (CarEntity* ai : cars->AllAiCars())
            StopCar(ai);

    LandingListener landing{facts.playerCar.Get()};
    bool rested = false;
    {
        // The handler points at `landing`, which is declared outside this block and so outlives
        // the subscription. Leaving the block unsubscribes, also on an error, and no later landing
        // can then overwrite the amount.
        ScopedEventSubscription subscription(
            OnCarLandScorePlatformEventArgs::UniqueId(),
            platform::EventHandler::Bind<&LandingListener::OnCarLandScorePlatform>(&landing));
        auto landed = [&landing] { return landing.landed; };
        rested = co_await LandingWait::UntilLandedAsync(
            landed, Utility::SettingUtility::GameSetting()->LandingWaitTimeoutSeconds());
    }
    // After a time-out the listener has heard no landing and its count is still 0, so the fallback
    // amount replaces it before the form is opened.
    if (!rested) landing.coinCount = PayWithoutRest(facts.playerCar.Get());
    UIUtility::CloseForm(RaceForm::UniqueId());
    UIUtility::CloseForm(ControlForm::UniqueId());

    auto result = std::make_shared<FormResult>();
    co_await OpenCoinFormAsync();
    auto opening =
        UIUtility::OpenFormAsync(NormalRaceEvaluationForm::UniqueId(), FormParameter(landing.coinCount, true, result));
    co_await opening;
    auto formComplete = [result] { return result->complete; };
    co_await platform::WaitUntil(formComplete);

    // A platform worth 30 with a multiplier of 3 is reported as 90 coins. The player's progress is
    // given as 1.0, a full course, next to the best progress of the computer cars.
    if (report)
        report->ReportEvaluationComplete(
            RaceTypeReportName::NormalRace, facts.level, facts.carId, facts.maxAiPreferDistance, maxAiProgress, 1.0f,
            frameRate, facts.raceTime, JumpCount(facts.playerCar.Get()), RaceCompleteStatusName::Winning,
            std::string(result->isRewardAdWatched ? RaceWinningRewardTypeName::LuckyWheelReward
                                                  : RaceWinningRewardTypeName::NoReward),
            result->value, std::nullopt, landing.coinCount * result->value, 0);
    // Comes before the remaining waits. If one of them throws, the base sees that the level has
    // already moved on and does not move it a second time.
    MoveToNextLevel();
    co_await platform::Delay(1.0);
    UIUtility::CloseForm(NormalRaceEvaluationForm::UniqueId());
    UIUtility::CloseForm(CoinForm::UniqueId());
    // A player who has just watched a rewarded ad gets no interstitial on top. The completion
    // waits until the ad is over.
    if (!result->isRewardAdWatched && InterstitialAllowed(facts.level)) co_await ShowInterstitialAsync(facts.level);
    CompleteEvaluation();
}

platform::Task<> NormalRaceEvaluationSystem::LoseEvaluationAsync() {
    auto self = SharedThis(this);
    GameDataSystem* data = GameDataSystem::Get();
    const RaceFacts facts = CollectRaceFacts();
    SystemEntry::RemoveSystem(SecondLevelHintSystem::StaticId());
    UIUtility::CloseForm(WheelScaleToSpeedHintForm::UniqueId());
    data->IncreaseTotalPlayedCount();
    const int frameRate = StopRecordAverageFrameRate();
    // Stays 0 in the reports when there is no progress system to ask.
    float playerProgress = 0.0f;
    float playerFinishProgress = 0.0f;
    if (CarsRaceProgressSystem* progress = CarsRaceProgressSystem::Get())
        progress->GetPlayerProgress(playerProgress, playerFinishProgress);
    ReportEventSystem* report = ReportEventSystem::Get();
    if (report)
        report->ReportRaceLose(facts.level, facts.carId, facts.maxAiPreferDistance, playerProgress, frameRate,
                               facts.raceTime);

    // During this delay the computer cars go on driving and the race display stays up; the cars
    // are stopped and the forms closed only afterwards.
    co_await platform::Delay(Utility::SettingUtility::GameSetting()->FailCarBrakeDelaySeconds());
    // The winner drives on.
    if (RaceCarSystem* cars = RaceCarSystem::Get())
        for (CarEntity* ai : cars->AllAiCars())
            if (ai != firstPlaceCar.Get()) StopCar(ai);
    UIUtility::CloseForm(RaceForm::UniqueId());
    UIUtility::CloseForm(ControlForm::UniqueId());
    co_await OpenCoinFormAsync();

    auto result = std::make_shared<FormResult>();
    // The amount depends on the level alone, not on how far the player got.
    const int failCoins = Table::LevelTable::GetValueOrThrErr(facts.level).FailCoinReward;
    auto opening =
        UIUtility::OpenFormAsync(NormalRaceEvaluationForm::UniqueId(), FormParameter(failCoins, false, result));
    co_await opening;
    auto formComplete = [result] { return result->complete; };
    co_await platform::WaitUntil(formComplete);
    co_await platform::Delay(1.0);

    // Here the 1.0 stands in the place of the computer cars' progress and the player's own
    // measured progress follows. Fail coins of 20 with a multiplier of 2 are reported as 40.
    if (report)
        report->ReportEvaluationComplete(
            RaceTypeReportName::NormalRace, facts.level, facts.carId, facts.maxAiPreferDistance, 1.0f, playerProgress,
            frameRate, facts.raceTime, JumpCount(facts.playerCar.Get()), RaceCompleteStatusName::Lose, std::nullopt, 1,
            std::string(result->isRewardAdWatched ? RaceLoseRewardTypeName::LuckyWheelReward
                                                  : RaceLoseRewardTypeName::NoThanksReward),
            failCoins * result->value, 0);
    // MoveToNextLevel sets this adjustment back to 0, and a loss does not call it, so the change
    // carries over into the next try at the same level.
    data->IncreaseAiDistanceZToPlayerAdjustValue(
        Utility::SettingUtility::AiSetting()->AIDistanceZToPlayerChangeWhenRaceLose());
    UIUtility::CloseForm(FailForm::UniqueId());
    // Right after a rewarded ad the ad system's cool-down decides.
    if (InterstitialAllowed(facts.level)) co_await ShowInterstitialAsync(facts.level);
    // Unlike after a win, the result form and the counter stay open under the interstitial and
    // close once it is done.
    UIUtility::CloseForm(NormalRaceEvaluationForm::UniqueId());
    UIUtility::CloseForm(CoinForm::UniqueId());
    CompleteEvaluation();
}

}  // namespace game
