/*
 * Runs the end of a finale race from the finish to the next level. Facts and progress are captured
 * first, because the later steps close the race forms and advance the level. A win then waits for
 * the champion landing, the result form opens and reports back through a shared FormResult, and
 * only after it completes are the analytics sent, the level moved on and the forms closed.
 * CompleteEvaluation comes last, after any interstitial.
 */
#include "game/race/evaluation/FinaleRaceEvaluationSystem.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/car/CarEntity.h"
#include "game/core/events/OnWinningCarLandChampionPlatformEventArgs.h"
#include "game/data/GameDataSystem.h"
#include "game/data/settings/GameSetting.h"
#include "game/data/settings/SettingUtility.h"
#include "game/race/CarsRaceProgressSystem.h"
#include "game/race/evaluation/LandingWait.h"
#include "game/services/analytics/RaceCompleteStatusName.h"
#include "game/services/analytics/RaceLoseRewardTypeName.h"
#include "game/services/analytics/RaceTypeReportName.h"
#include "game/services/analytics/RaceWinningRewardTypeName.h"
#include "game/services/analytics/ReportEventSystem.h"
#include "game/ui/UIUtility.h"
#include "game/ui/evaluation/FinaleRaceEvaluationForm.h"
#include "game/ui/forms/CoinForm.h"
#include "game/ui/forms/ControlForm.h"
#include "game/ui/forms/RaceForm.h"
#include "platform/tasks/Waits.h"

namespace game {

namespace {

// Any champion landing will do: only the winner's is ever announced.
struct ChampionLandingListener {
    // Set by the event and polled by the landing wait, which is the only link between the two.
    bool landed = false;
    void OnLand(void*, const platform::GameEventArgs&) { landed = true; }
};

}  // namespace

int FinaleRaceEvaluationSystem::ResultFormType() const {
    return FinaleRaceEvaluationForm::UniqueId();
}

platform::Task<> FinaleRaceEvaluationSystem::EvaluationAsync() {
    auto self = SharedThis(this);
    GameDataSystem* data = GameDataSystem::Get();
    const RaceFacts facts = CollectRaceFacts();
    data->IncreaseTotalPlayedCount();
    float playerProgress = 0.0f;
    float playerFinishProgress = 0.0f;
    float maxAiProgress = 0.0f;
    std::vector<CarEntity*> carsInRank;
    // Without a progress system the values stay 0 and the result form receives an empty ranking.
    if (CarsRaceProgressSystem* progress = CarsRaceProgressSystem::Get()) {
        progress->GetPlayerProgress(playerProgress, playerFinishProgress);
        maxAiProgress = progress->GetMaxAiProgressInRace();
        carsInRank = progress->GetCarsInRank();
    }
    // The null check matters: with neither a player car nor a first-place car, two nulls would
    // compare equal and count as a win.
    const bool isWin = facts.playerCar.Get() && firstPlaceCar.Get() == facts.playerCar.Get();
    const int frameRate = StopRecordAverageFrameRate();
    ReportEventSystem* report = ReportEventSystem::Get();
    if (report) {
        if (isWin)
            report->ReportRaceWinning(facts.level, facts.carId, facts.maxAiPreferDistance, maxAiProgress, frameRate,
                                      facts.raceTime);
        else
            report->ReportRaceLose(facts.level, facts.carId, facts.maxAiPreferDistance, playerProgress, frameRate,
                                   facts.raceTime);
    }

    if (isWin) {
        // Bounded: a winner that never comes down on the platform must not hold the game.
        ChampionLandingListener landing;
        // Declared after the listener, so it is destroyed first and the handler is gone before the
        // object it points to. Both live in the coroutine across the wait.
        ScopedEventSubscription subscription(OnWinningCarLandChampionPlatformEventArgs::UniqueId(),
                                             platform::EventHandler::Bind<&ChampionLandingListener::OnLand>(&landing));
        const std::function<bool()> landed = [&landing] { return landing.landed; };
        co_await LandingWait::UntilLandedAsync(landed,
                                               Utility::SettingUtility::GameSetting()->LandingWaitTimeoutSeconds());
    }

    // On a win the race and control forms stay open until the landing wait is over.
    UIUtility::CloseForm(RaceForm::UniqueId());
    UIUtility::CloseForm(ControlForm::UniqueId());
    // Shared between this coroutine and the form's callback, so the result remains valid for
    // whichever of them lasts longer.
    auto result = std::make_shared<FormResult>();
    result->value = 0;
    co_await OpenCoinFormAsync();
    FinaleRaceEvaluationForm::OpenParameter parameter;
    parameter.carsInRank = carsInRank;
    parameter.onComplete = [result](bool adWatched, int finalDiamondRewardCount) {
        result->complete = true;
        result->isRewardAdWatched = adWatched;
        result->value = finalDiamondRewardCount;
    };
    auto opening = UIUtility::OpenFormAsync(FinaleRaceEvaluationForm::UniqueId(), std::move(parameter));
    co_await opening;
    auto formComplete = [result] { return result->complete; };
    co_await platform::WaitUntil(formComplete);

    // The winner's side is reported as a full 1 and the other with its real progress: a win with
    // the best computer car at 0.8 sends 0.8 and 1, a loss with the player at 0.6 sends 1 and 0.6.
    if (report)
        report->ReportEvaluationComplete(
            RaceTypeReportName::FinaleRace, facts.level, facts.carId, facts.maxAiPreferDistance,
            isWin ? maxAiProgress : 1.0f, isWin ? 1.0f : playerProgress, frameRate, facts.raceTime,
            JumpCount(facts.playerCar.Get()), isWin ? RaceCompleteStatusName::Winning : RaceCompleteStatusName::Lose,
            isWin ? std::optional<std::string>(RaceWinningRewardTypeName::FinaleRaceReward) : std::nullopt, 1,
            isWin ? std::nullopt : std::optional<std::string>(RaceLoseRewardTypeName::NoThanksReward), 0,
            result->value);
    // Reached after a loss as well as a win, so a finale is not repeated. The interstitial check
    // below uses facts.level, the level just raced, rather than the new one.
    MoveToNextLevel();
    co_await platform::Delay(1.0);
    UIUtility::CloseForm(FinaleRaceEvaluationForm::UniqueId());
    UIUtility::CloseForm(CoinForm::UniqueId());
    // A player who has already watched the reward ad gets no interstitial on top.
    if (!result->isRewardAdWatched && InterstitialAllowed(facts.level)) co_await ShowInterstitialAsync(facts.level);
    CompleteEvaluation();
}

}  // namespace game
