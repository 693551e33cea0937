// The end of a normal race and the restart button: what is paid, reported and saved, and which level follows.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "game/car/CarEntity.h"
#include "game/car/driving/CarBrake.h"
#include "game/car/driving/CarEngine.h"
#include "game/car/input/CarAiInput.h"
#include "game/data/settings/AiSetting.h"
#include "game/data/settings/SettingUtility.h"
#include "game/data/tables/LevelTable.h"
#include "game/race/GameUtility.h"
#include "game/race/RaceFlowSession.h"
#include "game/race/evaluation/FinaleRaceEvaluationSystem.h"
#include "game/race/evaluation/NormalRaceEvaluationSystem.h"
#include "game/race/inrace/InFinaleRaceSystem.h"
#include "game/services/analytics/RaceCompleteStatusName.h"
#include "game/services/analytics/RaceLoseRewardTypeName.h"
#include "game/services/analytics/RaceTypeReportName.h"
#include "game/services/analytics/RaceWinningRewardTypeName.h"
#include "game/services/analytics/ReportEventName.h"
#include "game/services/analytics/ReportParameterName.h"
#include "game/ui/UIUtility.h"
#include "game/ui/evaluation/NormalRaceEvaluationForm.h"
#include "game/ui/forms/CoinForm.h"
#include "game/ui/forms/RaceForm.h"
#include "platform/tasks/UnobservedErrors.h"
#include "platform/ui/Button.h"

using namespace game;
using namespace race_flow_test;
using P = ReportParameterName;

namespace {

constexpr int kLevel = 3;
constexpr int kCoins = 100;

struct OutcomeCase {
    const char* what;
    bool playerWins;
    float savedAiOffset;
    int expectedLevel;
    const char* status;
    const char* rewardTypeParameter;
    const char* rewardType;
};

TEST(RaceEvaluationTest, ANormalRaceIsPaidByTheCoinFlightAndDecidesTheNextLevelAndTheAiOffset) {
    for (const OutcomeCase& c : {
             OutcomeCase{"win", true, -10.0f, kLevel + 1, RaceCompleteStatusName::Winning, P::WinningRaceRewardType,
                         RaceWinningRewardTypeName::NoReward},
             OutcomeCase{"loss", false, -10.0f, kLevel, RaceCompleteStatusName::Lose, P::LoseRaceRewardType,
                         RaceLoseRewardTypeName::NoThanksReward},
         }) {
        SCOPED_TRACE(c.what);
        PersistenceData save = SaveAtLevel(kLevel);
        save.coin = kCoins;
        save.aiDistanceZToPlayerAdjustValue = c.savedAiOffset;
        RaceFlowSession race(std::string("race-evaluation-") + c.what, save);
        ASSERT_TRUE(race.StartRace());
        const int playedBefore = race.Data().TotalPlayedCount();
        CarEntity* player = PlayerCar();
        ASSERT_EQ(RaceCarSystem::Get()->AllAiCars().size(), 1u);
        CarEntity* ai = RaceCarSystem::Get()->AllAiCars()[0];

        CrossFinishLine(c.playerWins ? player : ai);
        int reward = Table::LevelTable::GetValueOrThrErr(kLevel).FailCoinReward;
        if (c.playerWins) {
            ASSERT_TRUE(race.RunUntil([] { return NormalRaceEvaluationSystem::Get() != nullptr; }, 10));
            race.Frames(30);
            EXPECT_FALSE(UIUtility::IsFormOpenedOrOpening(NormalRaceEvaluationForm::UniqueId()))
                << "the result waits for the car to come to rest";
            FinishRoadScorePlatform* platform = ScorePlatforms().back();
            reward = platform->Score();
            RestOnPlatform(player, platform);
        }
        auto* form = UIUtility::GetForm<NormalRaceEvaluationForm>(NormalRaceEvaluationForm::UniqueId());
        auto formOpen = [&] {
            form = UIUtility::GetForm<NormalRaceEvaluationForm>(NormalRaceEvaluationForm::UniqueId());
            return form && UIUtility::IsFormOpened(CoinForm::UniqueId());
        };
        ASSERT_TRUE(race.RunUntil(formOpen, 600));
        EXPECT_EQ(form->GainCoinText()->GetText(), "+" + std::to_string(reward));
        // The winner of a loss drives on; every other computer car is braked.
        EXPECT_EQ(ai->ContainComponent(CarEngine::UniqueId()), !c.playerWins);
        EXPECT_EQ(ai->ContainComponent(CarBrake::UniqueId()), c.playerWins);

        ASSERT_TRUE(test_support::TapButton(form->TakeButton()));
        race.Frames(10);
        EXPECT_EQ(race.Data().CoinCount(), kCoins) << "credited when the coins land, not when they leave";
        ASSERT_TRUE(race.RunUntil([&] { return race.Data().CoinCount() != kCoins; }, 180));
        EXPECT_EQ(race.Data().CoinCount(), kCoins + reward);

        ASSERT_TRUE(race.RunUntil([] { return !NormalRaceEvaluationSystem::Get() && LevelReady(); }));
        EXPECT_EQ(race.Data().Level(), c.expectedLevel);
        EXPECT_EQ(race.Data().TotalPlayedCount(), playedBefore + 1);
        const float step = Utility::SettingUtility::AiSetting()->AIDistanceZToPlayerChangeWhenRaceLose();
        EXPECT_FLOAT_EQ(race.Data().AiDistanceZToPlayerAdjustValue(), c.playerWins ? 0.0f : c.savedAiOffset + step);
        EXPECT_FALSE(UIUtility::IsFormOpened(NormalRaceEvaluationForm::UniqueId()));
        EXPECT_EQ(race.Data().CoinCount(), kCoins + reward) << "paid once";

        const auto finished = Reported(ReportEventName::EvaluationComplete);
        ASSERT_EQ(finished.size(), 1u);
        EXPECT_EQ(Parameter(finished[0], P::RaceType), RaceTypeReportName::NormalRace);
        EXPECT_EQ(Parameter(finished[0], P::Level), std::to_string(kLevel));
        EXPECT_EQ(Parameter(finished[0], P::RaceCompleteStatus), c.status);
        EXPECT_EQ(Parameter(finished[0], c.rewardTypeParameter), c.rewardType);
        EXPECT_EQ(Parameter(finished[0], P::FinalCoinRewardCount), std::to_string(reward));

        // The next attempt's computer car keeps its distance plus the saved offset.
        const auto& level = Table::LevelTable::GetValueOrThrErr(c.expectedLevel);
        ASSERT_EQ(RaceCarSystem::Get()->AllAiCars().size(), 1u);
        auto* input =
            dynamic_cast<CarAiInput*>(RaceCarSystem::Get()->AllAiCars()[0]->GetComponent(CarAiInput::UniqueId()));
        ASSERT_NE(input, nullptr);
        EXPECT_FLOAT_EQ(input->PreferDistanceZToPlayer(),
                        level.AiOffsetDistanceToPlayerList.front() + race.Data().AiDistanceZToPlayerAdjustValue());
        EXPECT_EQ(platform::UnobservedErrorCount(), 0);
    }
}

TEST(RaceEvaluationTest, TheRestartButtonReportsTheAbandonedRaceAndReloadsTheLevelOnce) {
    RaceFlowSession race("race-restart", SaveAtLevel(kLevel));
    ASSERT_TRUE(race.StartRace());
    race.Frames(90);
    auto* raceForm = UIUtility::GetForm<RaceForm>(RaceForm::UniqueId());
    ASSERT_NE(raceForm, nullptr);
    const float raceTime = InRaceBaseSystem::Get()->CurrentRaceTimer();
    const int playedBefore = race.Data().TotalPlayedCount();
    ASSERT_TRUE(test_support::TapButton(raceForm->RestartButton())) << "shown from level 3 on";
    race.Frames(1);
    GameUtility::RestartCurrentRaceAsync();  // a second press before the reload: nothing to restart any more

    const auto restarts = Reported(ReportEventName::RaceRestart);
    ASSERT_EQ(restarts.size(), 1u);
    char expectedTime[16];
    std::snprintf(expectedTime, sizeof expectedTime, "%.2f", raceTime);
    EXPECT_EQ(Parameter(restarts[0], P::Level), std::to_string(kLevel));
    EXPECT_EQ(Parameter(restarts[0], P::CarID), std::to_string(PlayerCar()->CarId()));
    EXPECT_EQ(Parameter(restarts[0], P::LevelDuration), expectedTime);
    const auto finished = Reported(ReportEventName::EvaluationComplete);
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(Parameter(finished[0], P::RaceType), RaceTypeReportName::NormalRace);
    EXPECT_EQ(Parameter(finished[0], P::RaceCompleteStatus), RaceCompleteStatusName::Restart);
    EXPECT_EQ(Parameter(finished[0], P::LevelDuration), expectedTime);
    EXPECT_EQ(Parameter(finished[0], P::FinalCoinRewardCount), "0");
    EXPECT_EQ(Parameter(finished[0], P::WinningRaceRewardType), "<none>");
    EXPECT_EQ(Parameter(finished[0], P::LoseRaceRewardType), "<none>");
    EXPECT_EQ(race.Data().TotalPlayedCount(), playedBefore + 1);

    ASSERT_TRUE(race.RunUntil(LevelReady));
    EXPECT_EQ(race.Data().Level(), kLevel);
    EXPECT_EQ(InRaceBaseSystem::Get(), nullptr);
    EXPECT_EQ(Reported(ReportEventName::RaceRestart).size(), 1u);
    EXPECT_EQ(platform::UnobservedErrorCount(), 0);
}

TEST(RaceEvaluationTest, AFinaleWaitsForThePlayerToCrossAndThenMovesOnWhateverThePlace) {
    constexpr int kFinale = 5;
    RaceFlowSession race("race-finale", SaveAtLevel(kFinale));
    ASSERT_TRUE(race.StartRace());
    std::weak_ptr<SystemBase> firstRace = InFinaleRaceSystem::Get()->shared_from_this();
    CrossFinishLine(RaceCarSystem::Get()->AllAiCars()[0]);
    race.Frames(60);
    EXPECT_EQ(FinaleRaceEvaluationSystem::Get(), nullptr) << "the player has not crossed yet";
    EXPECT_NE(InFinaleRaceSystem::Get()->WinningCarInThisRace(), nullptr);

    // Restarted while trailing: the race and its wait for the player go.
    GameUtility::RestartCurrentRaceAsync();
    ASSERT_TRUE(race.RunUntil(LevelReady));
    race.Frames(2);
    EXPECT_TRUE(firstRace.expired());

    ASSERT_TRUE(race.StartRace());
    CrossFinishLine(RaceCarSystem::Get()->AllAiCars()[1]);
    race.Frames(30);
    CrossFinishLine(PlayerCar());
    ASSERT_TRUE(race.RunUntil([] { return race_flow_test::LevelReady(); }));
    EXPECT_EQ(race.Data().Level(), kFinale + 1) << "second place moves on too";
    EXPECT_FLOAT_EQ(race.Data().AiDistanceZToPlayerAdjustValue(), 0.0f);
    EXPECT_EQ(platform::UnobservedErrorCount(), 0);
}

}  // namespace
