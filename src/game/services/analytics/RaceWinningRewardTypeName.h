#pragma once

namespace game {

// Reward taken after a won race.
struct RaceWinningRewardTypeName {
    static constexpr const char* LuckyWheelReward = "VictoryFinish_TurntableRwAd";
    static constexpr const char* NoReward = "FinishNoRwAd";
    static constexpr const char* FinaleRaceReward = "VictoryFinish_FinalsLevelRwAd";
};

}  // namespace game
