/*
 * Turns moments of play into analytics events through a single EventWriter. Each report runs the
 * same sequence: StartWrite, which loads the default parameters, then the event's own parameters,
 * then FlushEvent, which sends it. Values come from the caller, from the level table and from the
 * current progress object. Because the writer is shared and holds one event, a report must flush
 * before another starts, and a key may be added only once per event.
 */
#include "game/services/analytics/ReportEventSystem.h"

#include <stdexcept>

#include "game/core/systems/GameLogicException.h"
#include "game/data/tables/LevelTable.h"
#include "game/services/analytics/ReportEventName.h"
#include "game/services/analytics/ReportParameterName.h"
#include "game/services/analytics/ReportProgress.h"
#include "game/services/analytics/ReportValueFormat.h"

namespace game {

namespace {

using F = ReportValueFormat;
using P = ReportParameterName;

// Hands out a reference so that callers need no null check of their own. In most reports
// StartWrite has already made the same check while adding the defaults; ReportGameLaunch relies on
// this one, since it reads progress before it starts an event.
const IReportProgress& Progress() {
    const IReportProgress* progress = ReportProgress::Current();
    if (progress == nullptr) throw GameLogicException("ReportEventSystem 需要 GameDataSystem");
    return *progress;
}

}  // namespace

// Call between StartWrite and FlushEvent, once per event: a second call would add the same keys
// again and throw. The row is chosen by the level passed in, not by the level held in progress, so
// the base lines match the level being reported.
void ReportEventSystem::AddLevelBaseLines(int level) {
    const auto& row = Table::LevelTable::GetValueOrThrErr(level);
    eventWriter.AddParameter(P::LevelEngineBaseLine, F::Int(row.EngineLevelBaseLine));
    eventWriter.AddParameter(P::LevelBoostBaseLine, F::Int(row.BoostLevelBaseLine));
}

// Reads the levels as they stand when the report is made, not as they were when the race began, so
// an upgrade applied before the call shows in the event. Like the base lines, it can be added only
// once per event.
void ReportEventSystem::AddPropertyLevels() {
    const IReportProgress& progress = Progress();
    eventWriter.AddParameter(P::EngineLevel, F::Int(progress.EngineLevel()));
    eventWriter.AddParameter(P::BoostLevel, F::Int(progress.BoostLevel()));
    eventWriter.AddParameter(P::BonusLevel, F::Int(progress.BonusLevel()));
}

void ReportEventSystem::ReportGameLaunch() {
    // Registers the first launch only: a count of 1 goes on, while 0 or 2 returns before any event
    // is started. The launch counter must therefore already include the current launch when this
    // is called.
    if (Progress().GameLaunchTimes() != 1) return;
    eventWriter.StartWrite(ReportEventName::Register);
    // With the default pointerSize this tells how the running program was built: 8 bytes gives
    // "64bit", any other size "32bit".
    eventWriter.AddParameter(P::SystemArchitecture, pointerSize == 8 ? "64bit" : "32bit");
    eventWriter.AddParameter(P::ComputeShaderSupport, F::Bool(supportsComputeShaders));
    eventWriter.FlushEvent();
}

void ReportEventSystem::ReportLoginLoadingTime(std::int64_t loadMilliSeconds) {
    eventWriter.StartWrite(ReportEventName::StartLoadingTime);
    // The milliseconds go out as a whole number, with no conversion to seconds.
    eventWriter.AddParameter(P::LoadTime, F::Int(loadMilliSeconds));
    eventWriter.FlushEvent();
}

void ReportEventSystem::ReportLevelLoadingTime(std::int64_t loadMilliSeconds, int level) {
    eventWriter.StartWrite(ReportEventName::LevelLoadingTime);
    eventWriter.AddParameter(P::LoadTime, F::Int(loadMilliSeconds));
    eventWriter.AddParameter(P::Level, F::Int(level));
    eventWriter.FlushEvent();
}

// Carries only what is known before the race has run: level, base lines, property levels, car and
// AI distance. Progress, frame rate and duration belong to the events that end a race.
void ReportEventSystem::ReportRaceStart(int currentLevel, int carId, float maxAiPreferDistanceZToPlayer) {
    eventWriter.StartWrite(ReportEventName::RaceStart);
    eventWriter.AddParameter(P::Level, F::Int(currentLevel));
    AddLevelBaseLines(currentLevel);
    AddPropertyLevels();
    eventWriter.AddParameter(P::CarID, F::Int(carId));
    eventWriter.AddParameter(P::MaxAiPreferDistanceZToPlayer, F::Fixed(maxAiPreferDistanceZToPlayer, 1));
    eventWriter.FlushEvent();
}

// Of the two progress values only the AI's is sent here; a lost race sends only the player's, and
// a restarted one sends both.
void ReportEventSystem::ReportRaceWinning(int currentLevel, int carId, float maxAiPreferDistanceZToPlayer,
                                          float maxAiRaceProgress, int raceAverageFrameRate, float levelDuration) {
    eventWriter.StartWrite(ReportEventName::RaceWinning);
    eventWriter.AddParameter(P::Level, F::Int(currentLevel));
    eventWriter.AddParameter(P::CarID, F::Int(carId));
    eventWriter.AddParameter(P::MaxAiPreferDistanceZToPlayer, F::Fixed(maxAiPreferDistanceZToPlayer, 1));
    eventWriter.AddParameter(P::MaxAiRaceProgress, F::Fixed(maxAiRaceProgress, 2));
    eventWriter.AddParameter(P::RaceAverageFrameRate, F::Int(raceAverageFrameRate));
    eventWriter.AddParameter(P::LevelDuration, F::Fixed(levelDuration, 2));
    AddLevelBaseLines(currentLevel);
    AddPropertyLevels();
    eventWriter.FlushEvent();
}

// The race was broken off, so neither side's progress can be inferred from the outcome and both
// are reported.
void ReportEventSystem::ReportRestartRace(int currentLevel, int carId, float maxAiPreferDistanceZToPlayer,
                                          float maxAiRaceProgress, float playerRaceProgress, int raceAverageFrameRate,
                                          float levelDuration) {
    eventWriter.StartWrite(ReportEventName::RaceRestart);
    eventWriter.AddParameter(P::Level, F::Int(currentLevel));
    eventWriter.AddParameter(P::CarID, F::Int(carId));
    eventWriter.AddParameter(P::MaxAiPreferDistanceZToPlayer, F::Fixed(maxAiPreferDistanceZToPlayer, 1));
    eventWriter.AddParameter(P::MaxAiRaceProgress, F::Fixed(maxAiRaceProgress, 2));
    eventWriter.AddParameter(P::PlayerRaceProgress, F::Fixed(playerRaceProgress, 2));
    eventWriter.AddParameter(P::RaceAverageFrameRate, F::Int(raceAverageFrameRate));
    eventWriter.AddParameter(P::LevelDuration, F::Fixed(levelDuration, 2));
    AddLevelBaseLines(currentLevel);
    AddPropertyLevels();
    eventWriter.FlushEvent();
}

// Mirror of the winning report: the player's progress is sent and there is no parameter for the
// AI's.
void ReportEventSystem::ReportRaceLose(int currentLevel, int carId, float maxAiPreferDistanceZToPlayer,
                                       float playerRaceProgress, int raceAverageFrameRate, float levelDuration) {
    eventWriter.StartWrite(ReportEventName::RaceLose);
    eventWriter.AddParameter(P::Level, F::Int(currentLevel));
    eventWriter.AddParameter(P::CarID, F::Int(carId));
    eventWriter.AddParameter(P::MaxAiPreferDistanceZToPlayer, F::Fixed(maxAiPreferDistanceZToPlayer, 1));
    eventWriter.AddParameter(P::PlayerRaceProgress, F::Fixed(playerRaceProgress, 2));
    eventWriter.AddParameter(P::RaceAverageFrameRate, F::Int(raceAverageFrameRate));
    eventWriter.AddParameter(P::LevelDuration, F::Fixed(levelDuration, 2));
    AddLevelBaseLines(currentLevel);
    AddPropertyLevels();
    eventWriter.FlushEvent();
}

void ReportEventSystem::ReportEvaluationComplete(const std::string& raceTypeName, int level, int carId,
                                                 float maxAiPreferDistanceZToPlayer, float maxAiRaceProgress,
                                                 float playerRaceProgress, int averageFrameRate, float levelDuration,
                                                 int jumpCount, const std::string& raceCompleteStatusName,
                                                 const std::optional<std::string>& winningRewardType,
                                                 int winningRaceLuckyWheelCoinMultiplier,
                                                 const std::optional<std::string>& loseRewardType, int coinRewardCount,
                                                 int diamondRewardCount) {
    // Checked before StartWrite, so a contradictory call throws without starting an event or
    // touching the writer. Both types may be absent; the event then goes out with neither reward
    // key.
    if (winningRewardType && loseRewardType)
        throw std::runtime_error("结算完成打点,winning type " + *winningRewardType + ", lose type " + *loseRewardType +
                                 ",不能同时有值");
    eventWriter.StartWrite(ReportEventName::EvaluationComplete);
    eventWriter.AddParameter(P::RaceType, raceTypeName);
    eventWriter.AddParameter(P::Level, F::Int(level));
    eventWriter.AddParameter(P::CarID, F::Int(carId));
    eventWriter.AddParameter(P::MaxAiPreferDistanceZToPlayer, F::Fixed(maxAiPreferDistanceZToPlayer, 1));
    eventWriter.AddParameter(P::MaxAiRaceProgress, F::Fixed(maxAiRaceProgress, 2));
    eventWriter.AddParameter(P::PlayerRaceProgress, F::Fixed(playerRaceProgress, 2));
    eventWriter.AddParameter(P::RaceAverageFrameRate, F::Int(averageFrameRate));
    eventWriter.AddParameter(P::LevelDuration, F::Fixed(levelDuration, 2));
    eventWriter.AddParameter(P::JumpCount, F::Int(jumpCount));
    eventWriter.AddParameter(P::RaceCompleteStatus, raceCompleteStatusName);
    // The level given by the caller picks the base lines, while the property levels and the
    // history totals below come from current progress.
    AddLevelBaseLines(level);
    AddPropertyLevels();
    eventWriter.AddParameter(P::FinalCoinRewardCount, F::Int(coinRewardCount));
    eventWriter.AddParameter(P::FinalDiamondRewardCount, F::Int(diamondRewardCount));
    const IReportProgress& progress = Progress();
    // Totals are read at the time of the call, so whether they include this race's reward depends
    // on whether the caller has granted it yet.
    eventWriter.AddParameter(P::TotalCoinCountInHistory, F::Int(progress.TotalCoinCountInHistory()));
    eventWriter.AddParameter(P::TotalDiamondCountInHistory, F::Int(progress.TotalDiamondCountInHistory()));
    // The multiplier is sent only along with a winning type. For a lost race, or a win without a
    // type, the argument is ignored and the key is left out, so a missing key differs from a
    // multiplier of 0.
    if (winningRewardType) {
        eventWriter.AddParameter(P::WinningRaceRewardType, *winningRewardType);
        eventWriter.AddParameter(P::WinningRaceLuckyWheelCoinMultiplier, F::Int(winningRaceLuckyWheelCoinMultiplier));
    }
    if (loseRewardType) eventWriter.AddParameter(P::LoseRaceRewardType, *loseRewardType);
    eventWriter.FlushEvent();
}

// Sends two events: one with the level, then a bare IOS_AD holding just the defaults. No platform
// check is made here, so the second goes out wherever this is called.
void ReportEventSystem::ReportInterstitialAdPlay(int level) {
    eventWriter.StartWrite(ReportEventName::PlayInterstitialAd);
    eventWriter.AddParameter(P::Level, F::Int(level));
    // Must come before the next StartWrite, which would clear the parameters and replace the name,
    // losing this event.
    eventWriter.FlushEvent();
    eventWriter.StartWrite(ReportEventName::IOS_AD);
    eventWriter.FlushEvent();
}

// Uses the same pair of events as the interstitial, so IOS_AD alone does not tell which kind of ad
// was seen; the first event does. The multiplier is added for every location, wheel or not, so
// callers must pass a value even where no wheel was spun.
void ReportEventSystem::ReportRewardAdClose(const std::string& rewardLocate, int level, int luckyWheelCoinMultiplier) {
    eventWriter.StartWrite(ReportEventName::CloseRewardAd);
    eventWriter.AddParameter(P::RewardAdLocate, rewardLocate);
    eventWriter.AddParameter(P::Level, F::Int(level));
    eventWriter.AddParameter(P::WinningRaceLuckyWheelCoinMultiplier, F::Int(luckyWheelCoinMultiplier));
    eventWriter.FlushEvent();
    eventWriter.StartWrite(ReportEventName::IOS_AD);
    eventWriter.FlushEvent();
}

// Level and play count are the caller's values here and in the two unlock reports below, unlike
// the garage report, which reads them from progress.
void ReportEventSystem::ReportCarUnlocked(int carId, int level, int totalPlayedCount) {
    eventWriter.StartWrite(ReportEventName::CarUnlocked);
    eventWriter.AddParameter(P::CarID, F::Int(carId));
    eventWriter.AddParameter(P::Level, F::Int(level));
    eventWriter.AddParameter(P::TotalPlayedCount, F::Int(totalPlayedCount));
    eventWriter.FlushEvent();
}

void ReportEventSystem::ReportCarPartUnlocked(int partId, int level, int totalPlayedCount) {
    eventWriter.StartWrite(ReportEventName::CarPartUnlocked);
    eventWriter.AddParameter(P::CarPartId, F::Int(partId));
    eventWriter.AddParameter(P::Level, F::Int(level));
    eventWriter.AddParameter(P::TotalPlayedCount, F::Int(totalPlayedCount));
    eventWriter.FlushEvent();
}

void ReportEventSystem::ReportWheelUnlocked(int wheelId, int level, int totalPlayedCount) {
    eventWriter.StartWrite(ReportEventName::WheelUnlocked);
    eventWriter.AddParameter(P::WheelId, F::Int(wheelId));
    eventWriter.AddParameter(P::Level, F::Int(level));
    eventWriter.AddParameter(P::TotalPlayedCount, F::Int(totalPlayedCount));
    eventWriter.FlushEvent();
}

void ReportEventSystem::ReportClickGarageEntranceButton() {
    eventWriter.StartWrite(ReportEventName::EnterGarage);
    // StartWrite has just used the same progress object for the defaults, so a missing one would
    // have thrown there already.
    const IReportProgress& progress = Progress();
    eventWriter.AddParameter(P::Level, F::Int(progress.Level()));
    eventWriter.AddParameter(P::TotalPlayedCount, F::Int(progress.TotalPlayedCount()));
    eventWriter.FlushEvent();
}

void ReportEventSystem::ReportGetVipDailyReward(double toLastGetIntervalSeconds, int rewardCollectCount,
                                                int rewardCarId) {
    eventWriter.StartWrite(ReportEventName::GetVipDailyReward);
    eventWriter.AddParameter(P::Level, F::Int(Progress().Level()));
    // These three keys are written out here instead of coming from ReportParameterName, so a
    // search through that type will not find them. They must still differ from the default keys
    // and from the level key.
    eventWriter.AddParameter("times", F::Int(rewardCollectCount));
    // The interval is a double and is passed through General, without the fixed decimals that the
    // race durations get.
    eventWriter.AddParameter("Interval_time", F::General(toLastGetIntervalSeconds));
    eventWriter.AddParameter("car_numbers", F::Int(rewardCarId));
    eventWriter.FlushEvent();
}

}  // namespace game
