// Race utilities: the finale test, the upgrade price by table position, and the garage's way back to the race.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/data/tables/UpgradePriceTable.h"
#include "game/race/GameUtility.h"
#include "game/startup/GameHost.h"
#include "support/GameSession.h"

using namespace game;

namespace {

TEST(GameUtilityTest, EveryFifthLevelIsAFinale) {
    for (int level = 1; level <= 16; ++level)
        EXPECT_EQ(GameUtility::IsFinaleRaceLevel(level), level % 5 == 0) << level;
}

// Swaps in upgrade-price rows for one test.
struct PriceRows {
    explicit PriceRows(const std::vector<int>& prices) : saved(Table::UpgradePriceTable::valueList) {
        Table::UpgradePriceTable::valueList.clear();
        // Ids deliberately out of step with positions: rows are taken by position.
        int id = 100;
        for (int price : prices)
            Table::UpgradePriceTable::valueList.push_back(
                std::make_shared<const Table::UpgradePriceTable::Value>(Table::UpgradePriceTable::Value{id--, price}));
    }
    ~PriceRows() { Table::UpgradePriceTable::valueList = saved; }
    std::vector<std::shared_ptr<const Table::UpgradePriceTable::Value>> saved;
};

TEST(GameUtilityTest, UpgradePriceIsTheRowAtTheLevelThenTheLastRow) {
    PriceRows rows({10, 20, 35});
    struct Case {
        int level;
        int price;
    };
    // Levels at or below 0 only come from a broken save: they pay the first step's price.
    for (const Case& c : {Case{1, 10}, Case{2, 20}, Case{3, 35}, Case{4, 35}, Case{50, 35}, Case{0, 10}, Case{-7, 10}})
        EXPECT_EQ(GameUtility::GetPropertyUpgradePrice(c.level), c.price) << c.level;
}

TEST(GameUtilityTest, UpgradePriceWithoutRowsIsAnError) {
    PriceRows rows({});
    EXPECT_THROW(GameUtility::GetPropertyUpgradePrice(1), std::runtime_error);
}

TEST(GameUtilityTest, BackToTheRaceOnlyFromTheGarage) {
    GameUtility::GotoRaceScene();  // no framework, no procedure: nothing happens

    GameHostOptions options;
    options.dataDir = ::testing::TempDir() + "rollout-game-utility-test";
    GameHost host(options);
    ASSERT_TRUE(test_support::RunUntil(
        host, [&] { return host.CurrentProcedureName() == "ProcedureRace"; }, 600));
    try {
        GameUtility::GotoRaceScene();
        ADD_FAILURE() << "no error outside the garage";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "需要从ProcedureGarage开始比赛");
    }
}

}  // namespace
