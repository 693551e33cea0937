// The real game played headless by the autoplay finger, as a person plays it: touch, swipe, take the reward.
#include <gtest/gtest.h>

#include <optional>

#include "app/autoplay/AutoplayFinger.h"
#include "app/autoplay/RaceLog.h"
#include "game/data/GameDataSystem.h"
#include "game/data/tables/LevelTable.h"
#include "game/race/RaceCarSystem.h"
#include "game/race/inrace/InRaceBaseSystem.h"
#include "game/race/start/RaceStartHandleSystem.h"
#include "game/ui/UIUtility.h"
#include "game/ui/evaluation/NormalRaceEvaluationForm.h"
#include "platform/engine/Application.h"
#include "support/GameSession.h"

using namespace game;
using test_support::GameSession;

namespace {

constexpr int kRaceFrames = 60 * 240;

// Boots the game on a data directory and plays it with the finger, frame by frame.
struct AutoplaySession {
    explicit AutoplaySession(const std::filesystem::path& dir) : session(dir) {}

    // Plays until one race has been evaluated; `eachFrame` runs after every frame.
    template <class F>
    std::optional<app::RaceRecord> PlayRace(F&& eachFrame) {
        for (int i = 0; i < kRaceFrames; ++i) {
            session.Host().RunFrame();
            std::optional<app::RaceRecord> race = log.Update();
            eachFrame();
            if (race) return race;
            finger.Update();
        }
        return std::nullopt;
    }
    std::optional<app::RaceRecord> PlayRace() {
        return PlayRace([] {});
    }
    bool WaitForLevel() {
        auto ready = [] { return RaceStartHandleSystem::Get() != nullptr; };
        return session.Host().RunUntil(ready, kRaceFrames);
    }

    GameSession session;
    app::AutoplayFinger finger;
    app::RaceLog log;
};

}  // namespace

TEST(AutoplayRaceTest, AFreshPlayerWinsLevelOneIsPaidWhenTheFlightLandsAndPlaysOnWithOpponents) {
    auto dir = test_support::FreshDataDir("autoplay-fresh");
    AutoplaySession play(dir);
    GameDataSystem* data = nullptr;

    // Level 1: the coins arrive with the reward flight, after the take button, not when the car lands.
    int coinsBefore = -1;
    int framesFromResultFormToCredit = -1;
    int frame = 0, resultFormFrame = -1;
    auto watchCredit = [&] {
        ++frame;
        data = GameDataSystem::Get();
        if (!data) return;
        if (coinsBefore < 0 && InRaceBaseSystem::Get()) coinsBefore = data->CoinCount();
        if (resultFormFrame < 0 && UIUtility::IsFormOpened(NormalRaceEvaluationForm::UniqueId()))
            resultFormFrame = frame;
        if (resultFormFrame >= 0 && framesFromResultFormToCredit < 0 && data->CoinCount() > coinsBefore)
            framesFromResultFormToCredit = frame - resultFormFrame;
    };
    std::optional<app::RaceRecord> first = play.PlayRace(watchCredit);
    ASSERT_TRUE(first) << "level 1 never finished";
    EXPECT_EQ(first->level, 1);
    EXPECT_EQ(first->type, "normal");
    EXPECT_EQ(first->result, "win");
    EXPECT_EQ(first->place, 1);
    EXPECT_GT(first->coins, 0);
    EXPECT_GT(first->seconds, 20.0f);
    ASSERT_GE(resultFormFrame, 0) << "the result form never opened";
    EXPECT_GT(framesFromResultFormToCredit, 10) << "the coins must arrive with the flight, not with the form";
    EXPECT_EQ(data->CoinCount(), coinsBefore + first->coins);
    EXPECT_EQ(data->Level(), 2);

    // A loss of focus saves: the file on disk says level 2.
    platform::Application::SetFocus(false);
    platform::Application::SetFocus(true);
    EXPECT_EQ(test_support::ReadSave(dir).level, 2);
    EXPECT_EQ(test_support::ReadSave(dir).coin, data->CoinCount());

    // Levels 2 to 4 with computer cars.
    for (int level = 2; level <= 4; ++level) {
        std::size_t opponents = 0;
        auto countOpponents = [&opponents] {
            if (RaceCarSystem* cars = RaceCarSystem::Get(); cars && InRaceBaseSystem::Get())
                opponents = cars->AllAiCars().size();
        };
        std::optional<app::RaceRecord> race = play.PlayRace(countOpponents);
        ASSERT_TRUE(race) << "level " << level << " never finished";
        EXPECT_EQ(race->level, level);
        EXPECT_EQ(opponents, 1u) << "level " << level;
        EXPECT_EQ(race->type, "normal");
        EXPECT_EQ(GameDataSystem::Get()->Level(), race->result == "win" ? level + 1 : level);
        if (race->result == "lose") {
            ASSERT_TRUE(play.PlayRace()) << "the reloaded level " << level << " never finished";
            --level;  // it plays the same level again
        }
    }
    EXPECT_EQ(platform::UnobservedErrorCount(), 0);
}

TEST(AutoplayRaceTest, ALostRaceReloadsTheSameLevelAndPaysItsFailCoins) {
    // Opponents that keep far ahead and a player who never swipes: the race is lost.
    auto dir = test_support::FreshDataDir("autoplay-lose");
    PersistenceData save;
    save.level = 3;
    save.lastVipRewardCollectUnixTime = test_support::kEpoch - 3600;
    save.aiDistanceZToPlayerAdjustValue = 50.0f;
    test_support::WriteSave(dir, save);
    AutoplaySession play(dir);
    play.finger.SetSteering(false);

    std::optional<app::RaceRecord> race = play.PlayRace();
    ASSERT_TRUE(race);
    EXPECT_EQ(race->result, "lose");
    EXPECT_EQ(race->place, 2);
    EXPECT_EQ(race->coins, Table::LevelTable::GetValueOrThrErr(3).FailCoinReward);
    ASSERT_TRUE(play.WaitForLevel());
    EXPECT_EQ(GameDataSystem::Get()->Level(), 3) << "a lost level is played again";
    EXPECT_LT(GameDataSystem::Get()->AiDistanceZToPlayerAdjustValue(), 50.0f) << "the opponents ease off";
    EXPECT_EQ(platform::UnobservedErrorCount(), 0);
}
