#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/core/systems/SystemBase.h"
#include "game/services/analytics/EventWriter.h"

namespace game {

// Reports every stage of play as a named analytics event; each operation writes and sends its event at once.
class ReportEventSystem final : public SystemWithId<ReportEventSystem> {
public:
    void ReportGameLaunch();
    void ReportLoginLoadingTime(std::int64_t loadMilliSeconds);
    void ReportLevelLoadingTime(std::int64_t loadMilliSeconds, int level);
    void ReportRaceStart(int currentLevel, int carId, float maxAiPreferDistanceZToPlayer);
    void ReportRaceWinning(int currentLevel, int carId, float maxAiPreferDistanceZToPlayer, float maxAiRaceProgress,
                           int raceAverageFrameRate, float levelDuration);
    void ReportRestartRace(int currentLevel, int carId, float maxAiPreferDistanceZToPlayer, float maxAiRaceProgress,
                           float playerRaceProgress, int raceAverageFrameRate, float levelDuration);
    void ReportRaceLose(int currentLevel, int carId, float maxAiPreferDistanceZToPlayer, float playerRaceProgress,
                        int raceAverageFrameRate, float levelDuration);
    // Reward types are given (non-null) for the outcome they belong to; never both.
    void ReportEvaluationComplete(const std::string& raceTypeName, int level, int carId,
                                  float maxAiPreferDistanceZToPlayer, float maxAiRaceProgress, float playerRaceProgress,
                                  int averageFrameRate, float levelDuration, int jumpCount,
                                  const std::string& raceCompleteStatusName,
                                  const std::optional<std::string>& winningRewardType,
                                  int winningRaceLuckyWheelCoinMultiplier,
                                  const std::optional<std::string>& loseRewardType, int coinRewardCount,
                                  int diamondRewardCount);
    void ReportInterstitialAdPlay(int level);
    void ReportRewardAdClose(const std::string& rewardLocate, int level, int luckyWheelCoinMultiplier);
    void ReportCarUnlocked(int carId, int level, int totalPlayedCount);
    void ReportCarPartUnlocked(int partId, int level, int totalPlayedCount);
    void ReportWheelUnlocked(int wheelId, int level, int totalPlayedCount);
    void ReportClickGarageEntranceButton();
    void ReportGetVipDailyReward(double toLastGetIntervalSeconds, int rewardCollectCount, int rewardCarId);

    // Device facts of the launch report; settable so both answers can be tested on one machine.
    static inline std::size_t pointerSize = sizeof(void*);
    static inline bool supportsComputeShaders = false;  // the headless renderer has none

    const EventWriter& Writer() const { return eventWriter; }

private:
    void AddLevelBaseLines(int level);
    void AddPropertyLevels();

    EventWriter eventWriter;
};

}  // namespace game
