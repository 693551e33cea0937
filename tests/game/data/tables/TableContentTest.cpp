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
#include "game/startup/SystemUtility.h"
#include "platform/assets/AssetStore.h"

namespace game::Table {
namespace {

class TableContentTest : public ::testing::Test {
protected:
    // Loads once before the suite's first test; the tests share these rows through the static
    // lists.
    static void SetUpTestSuite() { TableLoader::LoadAllFromDirectory(game::GeneratedAssetsDir()); }
};

TEST_F(TableContentTest, LevelsAreContiguousAndWellFormed) {
    const int rows = static_cast<int>(LevelTable::valueList.size());
    // The last row is not counted as a level in play, so 120 playable levels take at least 121
    // rows.
    ASSERT_GE(rows - 1, 120) << "at least 120 levels in play";
    for (int i = 0; i < rows; ++i) {
        const auto& level = *LevelTable::valueList[i];
        SCOPED_TRACE("level " + std::to_string(level.Id));
        // Ties each id to its position, which rules out gaps, duplicates and a wrong order at
        // once.
        EXPECT_EQ(level.Id, i + 1);
        EXPECT_FALSE(level.RoadIdsList.empty());
        // True for each fifth level: id 5 gives 4 % 5 = 4, while id 6 gives 5 % 5 = 0.
        const bool finale = (level.Id - 1) % 5 == 4;
        if (level.TimeAttackLevel) {
            EXPECT_FALSE(finale) << "no time attack at a finale";
            EXPECT_GE(level.Id, 6) << "no time attack before level 6";
            EXPECT_GT(level.TimeAttackLevelSeconds, 0.0f);
        }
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
    // With only two time attacks the loop below would compare nothing, so a third is needed to
    // test the pattern.
    ASSERT_GE(timeAttacks.size(), 3u);
    for (std::size_t i = 2; i < timeAttacks.size(); ++i) {
        // The first gap sets the measure: ids 8, 13, 18 would pass with a step of 5, and 8, 13, 19
        // would fail.
        EXPECT_EQ(timeAttacks[i] - timeAttacks[i - 1], timeAttacks[1] - timeAttacks[0]);
    }
}

// The references between tables and the templates their rows name: the check the game runs at start-up.
TEST_F(TableContentTest, ShippedTablesPassTheStartUpCheck) {
    // The roots must be set before the check, which also looks for the templates that the rows
    // name.
    platform::AssetStore::UseDefaultRoots(std::nullopt, game::SourceAssetsDir(), game::GeneratedAssetsDir());
    EXPECT_NO_THROW(SystemUtility::CheckTables());
}

TEST_F(TableContentTest, CarsHaveNamesAndTheStarterCarIsFree) {
    ASSERT_GE(CarTable::valueList.size(), 2u);
    // Index 0 is the first row in file order, not a lookup by id, so moving rows in the table
    // changes which car is tested.
    EXPECT_FALSE(CarTable::valueList[0]->AvailableWheelIdList.empty()) << "the guide offers the first car a wheel";
    EXPECT_EQ(CarTable::valueList[0]->UnlockPrice, 0);
    for (const auto& car : CarTable::valueList) {
        SCOPED_TRACE("car " + std::to_string(car->Id));
        EXPECT_FALSE(car->AssetName.empty());
        EXPECT_FALSE(car->Icon.empty());
    }
}

TEST_F(TableContentTest, NamesPricesAndBoostsCoverWhatTheGameReads) {
    std::set<std::string> names;
    for (const auto& name : AiNameTable::valueList) {
        EXPECT_FALSE(name->Name.empty());
        // insert() returns false in second when the name is already in the set.
        EXPECT_TRUE(names.insert(name->Name).second) << "duplicate name " << name->Name;
    }
    // Starts at 1 because each price is compared with the one before it; equal neighbours fail
    // too. A table with fewer than two rows passes without a comparison.
    for (std::size_t i = 1; i < UpgradePriceTable::valueList.size(); ++i) {
        EXPECT_GT(UpgradePriceTable::valueList[i]->Price, UpgradePriceTable::valueList[i - 1]->Price);
    }
    for (std::size_t i = 0; i < BoostTable::valueList.size(); ++i) {
        EXPECT_GT(BoostTable::valueList[i]->NitrogenDuration, 0.0f);
    }
}

}  // namespace
}  // namespace game::Table
