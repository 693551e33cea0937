/*
 * Builds a small set of tables in memory, damages it one way at a time, and compares what
 * TableCheck reports with the exact expected text. Rows go through the real encoder and parser
 * into the tables' static storage, and TableCheck reads them from there. The parsed rows are
 * therefore shared by the whole process and outlive the test that loaded them. That is why the
 * suite reloads the generated tables when it ends.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "game/data/tables/AiCarTable.h"
#include "game/data/tables/AiNameTable.h"
#include "game/data/tables/BoostTable.h"
#include "game/data/tables/CarPartsTable.h"
#include "game/data/tables/CarTable.h"
#include "game/data/tables/LevelTable.h"
#include "game/data/tables/TableCheck.h"
#include "game/data/tables/TableCodec.h"
#include "game/data/tables/TableLoader.h"
#include "game/data/tables/UpgradePriceTable.h"
#include "game/data/tables/VipCarRewardTable.h"
#include "game/data/tables/WheelTable.h"
#include "game/startup/BuildPaths.h"

namespace game::Table {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The smallest tables that fit together: level 1 alone, level 2 against one opponent, two cars, two wheels.
struct Tables {
    // Two rows make one level in play: the last row is not counted, as the expected text "levels 1
    // to 1 are played" shows.
    std::vector<LevelTable::Value> levels{{1, 1, {11}, {}, {}, 10, 1, 0, 10, false, 0.0f},
                                          {2, 1, {11}, {5.0f}, {1}, 10, 1, 0, 10, false, 0.0f}};
    // Car 1 has default wheel 1 and also lists wheel 2, so the opponent below may use wheel 2. Car
    // 2 lists no further wheel beside its default 2, which the case of the wheel not on offer
    // depends on.
    std::vector<CarTable::Value> cars{{1, "Car_01", "Car_01", 0, {1}, 1, {2}, 0, 0, 60, 40},
                                      {2, "Car_02", "Car_02", 100, {}, 2, {}, 0, 0, 70, 50}};
    std::vector<WheelTable::Value> wheels{{1, "Wheel_01", "Wheel_01", 0, 0, 0}, {2, "Wheel_02", "Wheel_02", 50, 0, 0}};
    std::vector<CarPartsTable::Value> parts{{1, "Part_01", 20, 1, 0}};
    std::vector<AiCarTable::Value> aiCars{{1, 1, {1}, 2}};
    // Three is the smallest count that passes; taking one away gives the "too few names" problem.
    std::vector<AiNameTable::Value> names{{1, "Axel"}, {2, "Bruno"}, {3, "Cleo"}};
    std::vector<UpgradePriceTable::Value> prices{{1, 100}};
    // Boost ids count from 0, unlike the ids of the other tables here.
    std::vector<BoostTable::Value> boosts{{0, 3000.0f, 40.0f, 3.0f}};
    std::vector<VipCarRewardTable::Value> rewards{{1, 2}};
    // Each road id needs two entries: its side template, plus a start template for a StartRoadId
    // or a normal one for an id in RoadIdsList.
    std::set<std::string> templates{"Road/Start/1", "Road/Side/1", "Road/Normal/11", "Road/Side/11",
                                    "Car/Car_01",   "Car/Car_02",  "Wheel/Wheel_01", "Wheel/Wheel_02"};

    // Although const, this overwrites the static rows of all nine tables. Parsing every one on
    // each call keeps damage from an earlier case out of the next. The lambda replaces the
    // template lookup with an exact path match in the templates set.
    std::vector<std::string> Problems() const {
        LevelTable::Parse(EncodeTable<LevelTable>(levels));
        CarTable::Parse(EncodeTable<CarTable>(cars));
        WheelTable::Parse(EncodeTable<WheelTable>(wheels));
        CarPartsTable::Parse(EncodeTable<CarPartsTable>(parts));
        AiCarTable::Parse(EncodeTable<AiCarTable>(aiCars));
        AiNameTable::Parse(EncodeTable<AiNameTable>(names));
        UpgradePriceTable::Parse(EncodeTable<UpgradePriceTable>(prices));
        BoostTable::Parse(EncodeTable<BoostTable>(boosts));
        VipCarRewardTable::Parse(EncodeTable<VipCarRewardTable>(rewards));
        return TableCheck::Problems([this](const std::string& path) { return templates.count(path) != 0; });
    }
};

class TableCheckTest : public ::testing::Test {
protected:
    // Later tests in this process see the shipped tables again.
    static void TearDownTestSuite() { TableLoader::LoadAllFromDirectory(game::GeneratedAssetsDir()); }
};

// The baseline for the damage cases: a problem in the untouched rows would be added to the list of
// each case and fail them all.
TEST_F(TableCheckTest, TablesThatFitTogetherPass) {
    EXPECT_THAT(Tables().Problems(), IsEmpty());
}

// ElementsAre with one string demands exactly one problem, so each damage must be made without
// side effects that the check would also report. In the messages, the row is the position counted
// from 0 and the Id is the cell's value.
TEST_F(TableCheckTest, EachDamageIsNamedByTableRowAndField) {
    struct Case {
        const char* what;
        std::function<void(Tables&)> damage;
        const char* problem;
    };
    const std::vector<Case> cases = {
        {"dangling car of an opponent", [](Tables& t) { t.aiCars[0].CarId = 65; },
         "AiCarTable row 0 (Id 1), field CarId: no CarTable row has id 65"},
        {"dangling opponent of a level",
         [](Tables& t) {
             // Opponent 1 stays valid, so the index [1] in the message is proven to be the
             // position of the bad element, not of the first one.
             t.levels[1].AiCarIdsList = {1, 7};
         },
         "LevelTable row 1 (Id 2), field AiCarIdsList[1]: no AiCarTable row has id 7"},
        {"dangling boost level", [](Tables& t) { t.levels[0].BoostLevelBaseLine = 4; },
         "LevelTable row 0 (Id 1), field BoostLevelBaseLine: no BoostTable row has id 4"},
        {"dangling default wheel", [](Tables& t) { t.cars[1].DefaultWheelId = 5; },
         "CarTable row 1 (Id 2), field DefaultWheelId: no WheelTable row has id 5"},
        {"dangling part on offer", [](Tables& t) { t.cars[1].AvailablePartsIdList = {3}; },
         "CarTable row 1 (Id 2), field AvailablePartsIdList[0]: no CarPartsTable row has id 3"},
        {"dangling reward car", [](Tables& t) { t.rewards[0].RewardCarId = 9; },
         "VipCarRewardTable row 0 (Id 1), field RewardCarId: no CarTable row has id 9"},
        {"opponent on a wheel its car does not offer",
         [](Tables& t) {
             // Wheel 1 exists in WheelTable, so the reference itself holds; the problem is that
             // car 2 has default wheel 2 and an empty list.
             t.aiCars[0] = {1, 2, {}, 1};
         },
         "AiCarTable row 0 (Id 1), field WheelId: car 2 offers no wheel 1"},
        {"missing wheel template", [](Tables& t) { t.wheels[1].EntityName = "Wheel_0q"; },
         "WheelTable row 1 (Id 2), field EntityName: no entity template \"Wheel/Wheel_0q\""},
        {"missing car template", [](Tables& t) { t.templates.erase("Car/Car_02"); },
         "CarTable row 1 (Id 2), field AssetName: no entity template \"Car/Car_02\""},
        {"missing road template",
         [](Tables& t) {
             // Road 13 is given its side template, leaving only the normal one missing; without
             // the insert there would be two problems.
             t.levels[1].RoadIdsList = {11, 13};
             t.templates.insert("Road/Side/13");
         },
         "LevelTable row 1 (Id 2), field RoadIdsList[1]: no entity template \"Road/Normal/13\""},
        {"missing side template",
         [](Tables& t) {
             // The reverse of the case above: start road 2 has its start template but no side
             // template.
             t.levels[1].StartRoadId = 2;
             t.templates.insert("Road/Start/2");
         },
         "LevelTable row 1 (Id 2), field StartRoadId: no entity template \"Road/Side/2\""},
        {"level in play missing",
         [](Tables& t) {
             // Copies level 2 over level 1, then changes the Id to 3. Without the new Id, the
             // parser would refuse the table as holding a duplicate id before the check ran.
             t.levels[0] = t.levels[1];
             t.levels[0].Id = 3;
         },
         "LevelTable, field Id: no row for level 1 (levels 1 to 1 are played)"},
        {"opponents without distances", [](Tables& t) { t.levels[1].AiOffsetDistanceToPlayerList.clear(); },
         "LevelTable row 1 (Id 2), field AiOffsetDistanceToPlayerList: empty, but the level has opponents"},
        {"too few names", [](Tables& t) { t.names.pop_back(); }, "AiNameTable: 2 rows; a race names up to 3 opponents"},
        {"no upgrade prices", [](Tables& t) { t.prices.clear(); },
         "UpgradePriceTable: no rows; every upgrade step is priced from them"},
        {"boost ids with a gap",
         [](Tables& t) {
             // Ids 0 and 2 are two rows, so ids 0 to 1 are looked up and 1 is the gap.
             t.boosts.push_back({2, 1.0f, 1.0f, 1.0f});
         },
         "BoostTable, field Id: no row for boost level 1 (ids 0 to 1 are looked up)"},
        {"non-finite boost", [](Tables& t) { t.boosts[0].NitrogenDuration = std::nanf(""); },
         "BoostTable row 0 (Id 0), field NitrogenDuration: not a finite number"},
    };
    // Each case gets fresh tables, and the damage must come before Problems(), which encodes the
    // rows as they are at that moment.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Tables tables;
        c.damage(tables);
        EXPECT_THAT(tables.Problems(), ElementsAre(c.problem));
    }
}

TEST_F(TableCheckTest, RequireFailsWithTheFirstProblemAndCountsTheRest) {
    Tables tables;
    tables.aiCars[0].CarId = 65;
    tables.rewards[0].RewardCarId = 9;
    // Called only to load the damaged rows into the static tables that Require reads; the returned
    // list is not needed.
    tables.Problems();
    try {
        // Every template is reported as present, so only the two broken ids count: the first is
        // spelled out and the other becomes "(and 1 more)".
        TableCheck::Require([](const std::string&) { return true; });
        FAIL() << "no TableContentError";
    } catch (const TableContentError& e) {
        EXPECT_STREQ(e.what(), "AiCarTable row 0 (Id 1), field CarId: no CarTable row has id 65 (and 1 more)");
    }
}

}  // namespace
}  // namespace game::Table
