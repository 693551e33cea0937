// The economy loop played by the autoplay finger in the built game: races pay, the ready screen upgrades, the
// garage sells, and the books balance; a second launch drives the car bought last, with its wheel; the try car is
// lent for one race on an offer level and each car is lent at most once.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "game/car/CarEntity.h"
#include "game/car/wheels/CarWheelLoader.h"
#include "game/data/PropertyUpgradePrice.h"
#include "game/data/tables/CarPartsTable.h"
#include "game/data/tables/CarTable.h"
#include "game/data/tables/WheelTable.h"
#include "game/race/RaceFlowSession.h"
#include "game/services/analytics/ReportEventName.h"
#include "game/ui/UIUtility.h"
#include "game/ui/forms/VipRewardForm.h"
#include "support/RunGame.h"

using namespace game;

namespace {

constexpr int kLevels = 12;

std::vector<nlohmann::json> SocialEvents(const std::filesystem::path& dir) {
    std::vector<nlohmann::json> events;
    std::ifstream in(dir / "analytics.jsonl");
    for (std::string line; std::getline(in, line);) {
        auto j = nlohmann::json::parse(line);
        if (j["service"] == "social") events.push_back(std::move(j));
    }
    return events;
}

class AutoplayEconomyTest : public ::testing::Test {
protected:
    // One autoplayed run for the whole suite: the tests read its lines, save and analytics log.
    static void SetUpTestSuite() {
        dir = new std::filesystem::path(test_support::FreshDataDir("autoplay-economy"));
        run = new test_support::GameRun(test_support::RunGame("--headless --levels " + std::to_string(kLevels) +
                                                              " --seed 5 --data-dir " + dir->string()));
    }
    static void TearDownTestSuite() {
        delete run;
        delete dir;
    }
    static inline std::filesystem::path* dir = nullptr;
    static inline test_support::GameRun* run = nullptr;
};

TEST_F(AutoplayEconomyTest, TheFingerUpgradesBuysAndTheBooksBalanceAndTheNextLaunchDrivesTheCarBoughtLast) {
    ASSERT_EQ(run->exitCode, 0) << run->output;
    const std::string& output = run->output;

    int raceCoins = 0, raceDiamonds = 0;
    const std::regex raceLine(R"(race level=\d+ .* coins=(\d+) diamonds=(\d+) )");
    for (std::sregex_iterator it(output.begin(), output.end(), raceLine), end; it != end; ++it) {
        raceCoins += std::stoi((*it)[1]);
        raceDiamonds += std::stoi((*it)[2]);
    }
    std::smatch summary;
    ASSERT_TRUE(std::regex_search(output, summary, std::regex(R"(summary .* coins=(\d+) diamonds=(\d+))")));

    const PersistenceData save = test_support::ReadSave(*dir);
    EXPECT_GT(save.engineLevel, 1);
    EXPECT_GT(save.boostLevel, 1);
    EXPECT_GT(save.bonusLevel, 1);
    EXPECT_GE(save.unlockedCarIds.size(), 2u);
    EXPECT_TRUE(save.unlockedCarIds.count(save.currentCarId));
    EXPECT_FALSE(save.unlockedWheelIds.empty());

    // The tables as the game read them, for the prices.
    {
        race_flow_test::RaceFlowSession tables("autoplay-economy-tables", race_flow_test::SaveAtLevel(1));
        ASSERT_TRUE(tables.RunUntil(race_flow_test::LevelReady));
    }
    int spentDiamonds = 0, freeDiamondAds = 0, dailyRewards = 0, upgradeAds = 0, garageVisits = 0;
    for (const auto& e : SocialEvents(*dir)) {
        const std::string name = e["event"];
        const auto& p = e["parameters"];
        if (name == ReportEventName::CarUnlocked)
            spentDiamonds += Table::CarTable::GetValueOrThrErr(std::stoi(p["CarID"].get<std::string>())).UnlockPrice;
        if (name == ReportEventName::WheelUnlocked)
            spentDiamonds += Table::WheelTable::GetValueOrThrErr(std::stoi(p["TyreID"].get<std::string>())).Price;
        if (name == ReportEventName::CarPartUnlocked)
            spentDiamonds += Table::CarPartsTable::GetValueOrThrErr(std::stoi(p["PartsID"].get<std::string>())).Price;
        if (name == ReportEventName::CloseRewardAd && p["RwType"] == "GarageDiamondRwAd") ++freeDiamondAds;
        if (name == ReportEventName::CloseRewardAd && p["RwType"] == "CarUpgradeRwAd") ++upgradeAds;
        if (name == ReportEventName::GetVipDailyReward) ++dailyRewards;
        if (name == ReportEventName::EnterGarage) ++garageVisits;
    }
    EXPECT_GT(garageVisits, 0);
    EXPECT_EQ(upgradeAds, 0) << "the thrifty finger pays its upgrades in coins";
    int spentCoins = 0;
    for (int level : {save.engineLevel, save.boostLevel, save.bonusLevel})
        for (int l = 1; l < level; ++l)
            spentCoins += PropertyUpgradePrice(l);
    // The daily reward pays 150 coins and 50 diamonds; the free-diamond ad 300.
    EXPECT_EQ(std::stoi(summary[2]), 300 + raceDiamonds + 300 * freeDiamondAds + 50 * dailyRewards - spentDiamonds);
    EXPECT_EQ(std::stoi(summary[1]), raceCoins + 150 * dailyRewards - spentCoins);

    // What it owns is in use: the fastest of its cars, on the best of its wheels that this car offers.
    const auto& current = Table::CarTable::GetValueOrThrErr(save.currentCarId);
    for (int id : save.unlockedCarIds)
        EXPECT_LE(Table::CarTable::GetValueOrThrErr(id).ShowSpeedValue, current.ShowSpeedValue) << "car " << id;
    const auto fitted = save.carEquippedWheelIdMap.find(current.Id);
    const int fittedId = fitted == save.carEquippedWheelIdMap.end() ? current.DefaultWheelId : fitted->second;
    auto levels = [](int wheelId) {
        const auto& w = Table::WheelTable::GetValueOrThrErr(wheelId);
        return w.AdditionEngineLevel + w.AdditionBoostLevel;
    };
    for (int id : current.AvailableWheelIdList)
        if (save.unlockedWheelIds.count(id)) {
            EXPECT_LE(levels(id), levels(fittedId)) << "wheel " << id;
        }

    // The next launch, looked at before its daily reward (whose car may take the place): the car bought last,
    // with its wheel.
    race_flow_test::RaceFlowSession again("autoplay-economy-again", save);
    ASSERT_TRUE(again.RunUntil(
        [] { return race_flow_test::LevelReady() || UIUtility::IsFormOpenedOrOpening(VipRewardForm::UniqueId()); }));
    CarEntity* car = race_flow_test::PlayerCar();
    EXPECT_EQ(car->CarId(), save.currentCarId);
    auto* wheels = dynamic_cast<CarWheelLoader*>(car->GetComponent(CarWheelLoader::UniqueId()));
    ASSERT_NE(wheels, nullptr);
    EXPECT_EQ(wheels->CurrentWheelId(), again.Data().GetCarEquippedWheelId(save.currentCarId));
}

TEST_F(AutoplayEconomyTest, ALentCarRacesOnceOnAnOfferLevelAndThePlayerDrivesAnOwnedCarAgainAfterIt) {
    ASSERT_EQ(run->exitCode, 0) << run->output;
    // Read from the analytics log: a race started in a car the player does not own is a lent car's race.
    std::set<int> owned{1}, lent;
    int lentCar = 0, lentLevel = 0;
    for (const auto& e : SocialEvents(*dir)) {
        const std::string name = e["event"];
        const auto& p = e["parameters"];
        if (name == ReportEventName::CarUnlocked) owned.insert(std::stoi(p["CarID"].get<std::string>()));
        if (name == ReportEventName::GetVipDailyReward && p["car_numbers"] != "-1")
            owned.insert(std::stoi(p["car_numbers"].get<std::string>()));
        if (name != ReportEventName::RaceStart && name != ReportEventName::EvaluationComplete) continue;
        const int car = std::stoi(p["CarID"].get<std::string>()), level = std::stoi(p["Level"].get<std::string>());
        if (name == ReportEventName::EvaluationComplete) {
            if (lentCar) {
                EXPECT_EQ(car, lentCar) << "the lent car finishes the race it started, level " << level;
            }
            continue;
        }
        if (lentCar) {
            // The race after the loan: the player's own car again, or the lent one once it was bought.
            EXPECT_TRUE(owned.count(car)) << "level " << level << " starts in car " << car << " after the loan of car "
                                          << lentCar << " on level " << lentLevel;
            lentCar = 0;
        }
        if (owned.count(car)) continue;
        EXPECT_TRUE(level >= 11 && ((level - 1) % 5 == 0 || (level - 1) % 5 == 3)) << "car " << car << " lent on level "
                                                                                     << level;
        EXPECT_TRUE(lent.insert(car).second) << "car " << car << " lent twice";
        lentCar = car;
        lentLevel = level;
    }
    // The finger buys each faster car on the ready screen as soon as it can pay, so it meets the offer only where
    // its diamonds pay for two cars at once: in this run on level 11, where car 4 is lent.
    EXPECT_FALSE(lent.empty()) << "no car was lent in " << kLevels << " levels";
    const PersistenceData save = test_support::ReadSave(*dir);
    for (int car : lent)
        EXPECT_TRUE(save.triedCarIds.count(car)) << "car " << car;
}

TEST(AutoplayOutfitTest, AfterTheDailyRewardCarTheFingerDrivesItsFastestCarOnItsBestWheelAgain) {
    const auto dir = test_support::FreshDataDir("autoplay-outfit");
    PersistenceData save = race_flow_test::SaveAtLevel(12);
    save.lastVipRewardCollectUnixTime = 0;  // the daily reward is due: it gives car 7 and makes it current
    save.unlockedCarIds = {1, 2, 5};
    save.currentCarId = 5;
    save.unlockedWheelIds = {1, 2, 3, 7, 9};  // car 5 still on its stock wheel 3
    save.diamond = 0;
    test_support::WriteSave(dir, save);
    const auto run = test_support::RunGame("--headless --levels 1 --seed 5 --data-dir " + dir.string());
    ASSERT_EQ(run.exitCode, 0) << run.output;

    const PersistenceData after = test_support::ReadSave(dir);
    EXPECT_TRUE(after.unlockedCarIdsThroughVipReward.count(7)) << "the daily reward gave its car";
    EXPECT_EQ(after.currentCarId, 5);
    EXPECT_EQ(after.carEquippedWheelIdMap.count(5) ? after.carEquippedWheelIdMap.at(5) : 0, 9)
        << "wheel 9 adds three levels, wheel 7 two";
    std::vector<std::string> raceCars;
    for (const auto& e : SocialEvents(dir))
        if (e["event"] == ReportEventName::RaceStart) raceCars.push_back(e["parameters"]["CarID"]);
    EXPECT_EQ(raceCars, std::vector<std::string>{"5"});
}

}  // namespace
