#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "game/data/PersistenceData.h"
#include "game/data/SaveRules.h"

namespace game {
namespace {

using ::testing::HasSubstr;

// Levels 1 to 29 in play, cars 1 (starter) to 3, wheels 10 and 11, parts 20 and 21.
SaveRules Rules() {
    SaveRules rules;
    rules.levelRowCount = 30;
    rules.carIds = std::vector<int>{1, 2, 3};
    rules.wheelIds = std::set<int>{10, 11};
    rules.partIds = std::set<int>{20, 21};
    rules.aiDistanceRange = std::make_pair(-50.0f, 50.0f);
    return rules;
}

// A record as a launch leaves it: everything in range.
PersistenceData Valid() {
    PersistenceData d;
    d.gameLaunchTimes = 4;
    d.level = 12;
    d.coin = 40;
    d.currentCarId = 2;
    d.unlockedCarIds = {1, 2};
    d.unlockedWheelIds = {10, 11};
    d.unlockedCarPartsIds = {{2, {20}}};
    d.carEquippedWheelIdMap = {{2, 11}};
    d.aiDistanceZToPlayerAdjustValue = -5;
    return d;
}

TEST(SaveRulesTest, ARecordInRangeIsLeftAlone) {
    PersistenceData d = Valid();
    EXPECT_THAT(Rules().Mend(d), ::testing::IsEmpty());
    EXPECT_EQ(d, Valid());

    // Unset rules (a table without rows) check nothing, and a fresh record needs nothing either.
    PersistenceData odd = Valid();
    odd.currentCarId = 77;
    odd.level = 900;
    EXPECT_THAT(SaveRules{}.Mend(odd), ::testing::IsEmpty());
    PersistenceData fresh;
    fresh.currentCarId = 1;
    fresh.unlockedCarIds = {1};
    EXPECT_THAT(Rules().Mend(fresh), ::testing::IsEmpty());
}

TEST(SaveRulesTest, OutOfTableValuesAreBroughtBackIntoRange) {
    struct Case {
        const char* what;
        std::function<void(PersistenceData&)> damage;
        std::function<void(const PersistenceData&)> check;
        const char* told;
    };
    const std::vector<Case> cases = {
        {"level 0", [](auto& d) { d.level = 0; }, [](auto& d) { EXPECT_EQ(d.level, 1); }, "level 0 -> 1"},
        {"level 5000", [](auto& d) { d.level = 5000; }, [](auto& d) { EXPECT_EQ(d.level, 29); }, "level 5000 -> 29"},
        {"unknown current car", [](auto& d) { d.currentCarId = 99; },
         [](auto& d) { EXPECT_EQ(d.currentCarId, 1) << "the first owned car in table order"; },
         "currentCarId 99 (unknown) -> 1"},
        {"current car not owned",
         [](auto& d) {
             d.currentCarId = 3;
             d.unlockedCarIds = {2};
         },
         [](auto& d) { EXPECT_EQ(d.currentCarId, 2); }, "currentCarId 3 (not owned) -> 2"},
        {"no known car owned",
         [](auto& d) {
             d.currentCarId = 8;
             d.unlockedCarIds = {8, 9};
         },
         [](auto& d) {
             EXPECT_EQ(d.currentCarId, 1);
             EXPECT_EQ(d.unlockedCarIds, (std::set<int>{1}));
         },
         "unlockedCarIds: unknown ids dropped (8, 9)"},
        {"unknown wheel owned and mounted",
         [](auto& d) {
             d.unlockedWheelIds = {10, 55};
             d.carEquippedWheelIdMap = {{1, 10}, {2, 55}};
         },
         [](auto& d) {
             EXPECT_EQ(d.unlockedWheelIds, (std::set<int>{10}));
             EXPECT_EQ(d.carEquippedWheelIdMap, (std::map<int, int>{{1, 10}})) << "car 2 wears its default wheel";
         },
         "unlockedWheelIds: unknown ids dropped (55)"},
        {"unknown parts and parts of an unknown car",
         [](auto& d) {
             d.unlockedCarPartsIds = {{2, {20, 66}}, {3, {67}}, {44, {20}}};
         },
         [](auto& d) {
             EXPECT_EQ(d.unlockedCarPartsIds, (std::map<int, std::set<int>>{{2, {20}}}));
         },
         "unlockedCarPartsIds: unknown ids dropped (66, 67)"},
        {"negative engine level",
         [](auto& d) {
             d.engineLevel = -3;
             d.engineOriginLevelInCurrentLevel = -3;
         },
         [](auto& d) {
             EXPECT_EQ(d.engineLevel, 1);
             EXPECT_EQ(d.engineOriginLevelInCurrentLevel, 1);
         },
         "engineLevel -3 -> 1"},
        {"boost level beyond any price", [](auto& d) { d.boostLevel = std::numeric_limits<int>::max(); },
         [](auto& d) { EXPECT_EQ(d.boostLevel, SaveRules::MaxUpgradeLevel); }, "boostLevel 2147483647 -> 10000"},
        {"negative coins and diamonds",
         [](auto& d) {
             d.coin = -20;
             d.diamond = -1;
         },
         [](auto& d) {
             EXPECT_EQ(d.coin, 0);
             EXPECT_EQ(d.diamond, 0);
         },
         "diamond -1 -> 0"},
        {"non-finite opponent distance",
         [](auto& d) { d.aiDistanceZToPlayerAdjustValue = std::numeric_limits<float>::infinity(); },
         [](auto& d) { EXPECT_EQ(d.aiDistanceZToPlayerAdjustValue, 0.0f); }, "aiDistanceZToPlayerAdjustValue inf -> 0"},
        {"opponent distance out of its range", [](auto& d) { d.aiDistanceZToPlayerAdjustValue = 3e30f; },
         [](auto& d) { EXPECT_EQ(d.aiDistanceZToPlayerAdjustValue, 50.0f); }, "aiDistanceZToPlayerAdjustValue"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PersistenceData d = Valid();
        c.damage(d);
        const auto mends = Rules().Mend(d);
        ASSERT_FALSE(mends.empty());
        c.check(d);
        std::string all;
        for (const auto& m : mends)
            all += m + "; ";
        EXPECT_THAT(all, HasSubstr(c.told));
        EXPECT_THAT(Rules().Mend(d), ::testing::IsEmpty()) << "a mended record is in range";
    }
}

TEST(SaveRulesTest, NonFiniteNumbersBecomeTheMembersDefaults) {
    PersistenceData d = Valid();
    d.firstLaunchGameUtcTimestamp = std::nan("");
    d.lastLeaveGameUtcTime = -std::numeric_limits<double>::infinity();
    d.lastVipRewardCollectUnixTime = std::numeric_limits<double>::infinity();
    const auto mends = SaveRules::ReplaceNonFinite(d);
    EXPECT_EQ(mends.size(), 3u);
    EXPECT_EQ(d.firstLaunchGameUtcTimestamp, 0);
    EXPECT_EQ(d.lastLeaveGameUtcTime, -1);
    EXPECT_EQ(d.lastVipRewardCollectUnixTime, 0);
}

}  // namespace
}  // namespace game
