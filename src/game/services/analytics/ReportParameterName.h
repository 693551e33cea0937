/*
 * Holds the text keys of analytics parameters as compile-time constants, with no state and nothing
 * to construct. A constant's name and its text often differ, as with BoostLevel, whose text is
 * "GasLevel", so look the text up here instead of inferring it from the name. Renaming a constant
 * touches only the code that uses it, while editing its text changes the key itself.
 */
#pragma once

namespace game {

// Analytics parameter keys.
struct ReportParameterName {
    static constexpr const char* GameLaunchTimes = "TotalLoginTimes";
    static constexpr const char* TotalGameSeconds = "TotalGameLength";
    static constexpr const char* DeviceId = "DeviceID";
    static constexpr const char* Version = "Version";
    static constexpr const char* SystemArchitecture = "SystemArchitecture";
    static constexpr const char* ComputeShaderSupport = "ComputeShaderSupport";
    static constexpr const char* RewardAdLocate = "RwType";
    static constexpr const char* LoadTime = "LoadTime";
    static constexpr const char* RaceType = "RaceType";
    static constexpr const char* Level = "Level";
    // The Required_ prefix keeps this key and the next apart from the plain EngineLevel and
    // GasLevel keys below, so both pairs can stand in one report without clashing.
    static constexpr const char* LevelEngineBaseLine = "Required_EngineLevel";
    static constexpr const char* LevelBoostBaseLine = "Required_GasLevel";
    static constexpr const char* EngineLevel = "EngineLevel";
    static constexpr const char* BoostLevel = "GasLevel";
    static constexpr const char* BonusLevel = "BonusLevel";
    static constexpr const char* CarID = "CarID";
    static constexpr const char* WheelId = "TyreID";
    static constexpr const char* CarPartId = "PartsID";
    // The text speaks of a level and the constant of a distance, so the text alone does not tell
    // which constant to use.
    static constexpr const char* MaxAiPreferDistanceZToPlayer = "AILevel";
    static constexpr const char* MaxAiRaceProgress = "AIProgress";
    static constexpr const char* PlayerRaceProgress = "PlayerProgress";
    static constexpr const char* RaceAverageFrameRate = "AverageLevelFPS";
    static constexpr const char* RaceCompleteStatus = "State";
    static constexpr const char* LevelDuration = "LevelGameLength";
    static constexpr const char* JumpCount = "CarJumpTimers";
    static constexpr const char* WinningRaceRewardType = "VictoryFinishType";
    static constexpr const char* WinningRaceLuckyWheelCoinMultiplier = "TurntableRwAd_Times";
    static constexpr const char* LoseRaceRewardType = "FailFinishType";
    static constexpr const char* TotalPlayedCount = "AggregateLevelFinishTimes";
    static constexpr const char* TotalCoinCountInHistory = "AggregateCoinAmount";
    static constexpr const char* TotalDiamondCountInHistory = "AggregateDiamondAmount";
    static constexpr const char* FinalCoinRewardCount = "FinalReward_Coin";
    static constexpr const char* FinalDiamondRewardCount = "FinalReward_Diamond";
};

}  // namespace game
