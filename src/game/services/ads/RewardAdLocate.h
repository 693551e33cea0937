#pragma once

namespace game {

// Where a rewarded ad was watched (reported with the ad's close).
struct RewardAdLocate {
    static constexpr const char* WinningLuckyWheelReward = "VictoryFinish_TurntableRwAd";
    static constexpr const char* LoseLuckyWheelReward = "FailFinish_TurntableRwAd";
    static constexpr const char* GarageFreeDiamondReward = "GarageDiamondRwAd";
    static constexpr const char* FinaleRaceWinningMultipleReward = "VictoryFinish_FinalsLevelRwAd";
    static constexpr const char* FinaleRaceLoseMultipleReward = "FailedFinish_FinalsLevelRwAd";
    static constexpr const char* CarPropertyUpgrade = "CarUpgradeRwAd";
};

}  // namespace game
