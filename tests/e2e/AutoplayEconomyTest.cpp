// The economy loop played by the autoplay finger in the built game: races pay, the ready screen upgrades, the
// garage sells, and the books balance; a second launch drives the car bought last, with its wheel.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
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

TEST(AutoplayEconomyTest, TheFingerUpgradesBuysAndTheBooksBalanceAndTheNextLaunchDrivesTheCarBoughtLast) {
    const auto dir = test_support::FreshDataDir("autoplay-economy");
    const auto run = test_support::RunGame("--headless --levels " + std::to_string(kLevels) + " --seed 5 --data-dir " +
                                           dir.string());
    ASSERT_EQ(run.exitCode, 0) << run.output;

    int raceCoins = 0, raceDiamonds = 0;
    const std::regex raceLine(R"(race level=\d+ .* coins=(\d+) diamonds=(\d+) )");
    for (std::sregex_iterator it(run.output.begin(), run.output.end(), raceLine), end; it != end; ++it) {
        raceCoins += std::stoi((*it)[1]);
        raceDiamonds += std::stoi((*it)[2]);
    }
    std::smatch summary;
    ASSERT_TRUE(std::regex_search(run.output, summary, std::regex(R"(summary .* coins=(\d+) diamonds=(\d+))")));

    const PersistenceData save = test_support::ReadSave(dir);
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
    for (const auto& e : SocialEvents(dir)) {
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

}  // namespace
