#pragma once

#include <cstdint>
#include <map>
#include <set>

namespace game {

// The player's progress, as the save file holds it. The member order is the order of the members in the file.
struct PersistenceData {
    int dataVersion = -1;
    std::uint32_t totalGameTime = 0;  // whole seconds of play
    std::uint32_t gameLaunchTimes = 0;
    double firstLaunchGameUtcTimestamp = 0;
    double lastLeaveGameUtcTime = -1;
    int level = 1;
    int coin = 0;
    int diamond = 300;
    int totalCoinCountInHistory = 0;
    int totalDiamondCountInHistory = 0;
    int currentCarId = 0;
    std::set<int> unlockedCarIds;
    std::set<int> unlockedCarIdsThroughVipReward;
    float aiDistanceZToPlayerAdjustValue = 0;
    int qualityLevel = 0;
    bool isAppRateFormShowed = false;
    bool isAudioEnabled = true;
    int totalPlayedCount = 0;
    bool unlockCarGuideComplete = false;
    int engineLevel = 1;
    int boostLevel = 1;
    int bonusLevel = 1;
    int engineOriginLevelInCurrentLevel = 1;
    int engineUpgradeCountInCurrentLevel = 0;
    std::map<int, std::set<int>> unlockedCarPartsIds;  // per owned car, the parts owned for it
    std::map<int, int> carEquippedWheelIdMap;          // a car without an entry wears its default wheel
    std::set<int> unlockedWheelIds;
    std::set<int> triedCarIds;
    double lastVipRewardCollectUnixTime = 0;
    int vipRewardCollectCount = 0;

    bool operator==(const PersistenceData&) const = default;
};

}  // namespace game
