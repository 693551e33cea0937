// Checks the shipped tables (compiled from assets-src/Table by the build) against what the game relies on.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

#include "game/data/tables/AiCarTable.h"
#include "game/data/tables/AiNameTable.h"
#include "game/data/tables/BoostTable.h"
#include "game/data/tables/CarPartsTable.h"
#include "game/data/tables/CarTable.h"
#include "game/data/tables/LevelTable.h"
#include "game/data/tables/TableLoader.h"
#include "game/data/tables/UpgradePriceTable.h"
#include "game/data/tables/VipCarRewardTable.h"
#include "game/data/tables/WheelTable.h"
#include "game/startup/BuildPaths.h"

namespace game::Table {
namespace {

bool Contains(const std::vector<int>& list, int id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

class TableContentTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { TableLoader::LoadAllFromDirectory(game::GeneratedAssetsDir()); }
};

TEST_F(TableContentTest, LevelsAreContiguousAndWellFormed) {
    const int rows = static_cast<int>(LevelTable::valueList.size());
    ASSERT_GE(rows - 1, 120) << "at least 120 levels in play";
    for (int i = 0; i < rows; ++i) {
        const auto& level = *LevelTable::valueList[i];
        SCOPED_TRACE("level " + std::to_string(level.Id));
        EXPECT_EQ(level.Id, i + 1);
        EXPECT_FALSE(level.RoadIdsList.empty());
        const bool finale = (level.Id - 1) % 5 == 4;
        if (level.TimeAttackLevel) {
            EXPECT_FALSE(finale) << "no time attack at a finale";
            EXPECT_GE(level.Id, 6) << "no time attack before level 6";
            EXPECT_GT(level.TimeAttackLevelSeconds, 0.0f);
        }
        const bool opponents = level.Id != 1 && !level.TimeAttackLevel;
        if (opponents) {
            EXPECT_FALSE(level.AiCarIdsList.empty());
            EXPECT_FALSE(level.AiOffsetDistanceToPlayerList.empty());
        }
        for (int id : level.AiCarIdsList)
            EXPECT_TRUE(AiCarTable::valueDic.count(id)) << "AI car " << id;
        EXPECT_TRUE(BoostTable::valueDic.count(level.BoostLevelBaseLine)) << "boost " << level.BoostLevelBaseLine;
        EXPECT_GE(level.EngineLevelBaseLine, 1);
        EXPECT_GT(level.BaseCoinCountAtFinishRoad, 0);
        EXPECT_GE(level.FailCoinReward, 0);
    }
}

TEST_F(TableContentTest, TimeAttacksComeOnARegularPattern) {
    std::vector<int> timeAttacks;
    for (const auto& level : LevelTable::valueList) {
        if (level->TimeAttackLevel) timeAttacks.push_back(level->Id);
    }
    ASSERT_GE(timeAttacks.size(), 3u);
    for (std::size_t i = 2; i < timeAttacks.size(); ++i) {
        EXPECT_EQ(timeAttacks[i] - timeAttacks[i - 1], timeAttacks[1] - timeAttacks[0]);
    }
}

TEST_F(TableContentTest, CarsWheelsAndPartsReferToEachOther) {
    ASSERT_GE(CarTable::valueList.size(), 2u);
    EXPECT_FALSE(CarTable::valueList[0]->AvailableWheelIdList.empty()) << "the guide offers the first car a wheel";
    EXPECT_EQ(CarTable::valueList[0]->UnlockPrice, 0);
    for (const auto& car : CarTable::valueList) {
        SCOPED_TRACE("car " + std::to_string(car->Id));
        EXPECT_TRUE(WheelTable::valueDic.count(car->DefaultWheelId));
        for (int id : car->AvailableWheelIdList)
            EXPECT_TRUE(WheelTable::valueDic.count(id)) << "wheel " << id;
        for (int id : car->AvailablePartsIdList)
            EXPECT_TRUE(CarPartsTable::valueDic.count(id)) << "part " << id;
        EXPECT_FALSE(car->AssetName.empty());
        EXPECT_FALSE(car->Icon.empty());
    }
    for (const auto& build : AiCarTable::valueList) {
        SCOPED_TRACE("AI car " + std::to_string(build->Id));
        ASSERT_TRUE(CarTable::valueDic.count(build->CarId));
        const auto& car = CarTable::GetValueOrThrErr(build->CarId);
        EXPECT_TRUE(build->WheelId == car.DefaultWheelId || Contains(car.AvailableWheelIdList, build->WheelId));
        for (int id : build->PartIdList)
            EXPECT_TRUE(Contains(car.AvailablePartsIdList, id)) << "part " << id;
    }
    for (const auto& reward : VipCarRewardTable::valueList) {
        EXPECT_TRUE(CarTable::valueDic.count(reward->RewardCarId)) << "reward car " << reward->RewardCarId;
    }
}

TEST_F(TableContentTest, NamesPricesAndBoostsCoverWhatTheGameReads) {
    EXPECT_GE(AiNameTable::valueList.size(), 3u);
    std::set<std::string> names;
    for (const auto& name : AiNameTable::valueList) {
        EXPECT_FALSE(name->Name.empty());
        EXPECT_TRUE(names.insert(name->Name).second) << "duplicate name " << name->Name;
    }
    ASSERT_FALSE(UpgradePriceTable::valueList.empty());
    for (std::size_t i = 1; i < UpgradePriceTable::valueList.size(); ++i) {
        EXPECT_GT(UpgradePriceTable::valueList[i]->Price, UpgradePriceTable::valueList[i - 1]->Price);
    }
    for (std::size_t i = 0; i < BoostTable::valueList.size(); ++i) {
        EXPECT_EQ(BoostTable::valueList[i]->Id, static_cast<int>(i)) << "boost ids run 0..M-1";
        EXPECT_GT(BoostTable::valueList[i]->NitrogenDuration, 0.0f);
    }
}

}  // namespace
}  // namespace game::Table
