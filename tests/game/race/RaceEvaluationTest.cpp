// The end of a normal race and the restart button: what is paid, reported and saved, and which level follows.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "game/car/CarEntity.h"
#include "game/car/driving/CarBrake.h"
#include "game/car/driving/CarEngine.h"
#include "game/car/input/CarAiInput.h"
#include "game/course/road/ScorePlatformColliderOwner.h"
#include "game/data/settings/AiSetting.h"
#include "game/data/settings/GameSetting.h"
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
#include "game/ui/evaluation/FinaleRaceEvaluationForm.h"
#include "game/ui/evaluation/NormalRaceEvaluationForm.h"
#include "game/ui/forms/CoinForm.h"
#include "game/ui/forms/RaceForm.h"
#include "platform/engine/Debug.h"
#include "platform/physics/Rigidbody.h"
#include "platform/tasks/UnobservedErrors.h"
#include "platform/ui/Button.h"
#include "platform/ui/graphics/Text.h"

using namespace game;
using namespace race_flow_test;
using P = ReportParameterName;

namespace {

// Plays races to their end, or breaks them off, and checks the coins, the reports, the saved
// progress and the level that follows. Each test opens a RaceFlowSession on a save of its own,
// starts the race, sends a car over the finish line with CrossFinishLine and then waits for the
// evaluation system, the result form and the next ready level in turn. A normal win also needs the
// car to rest on a platform or the landing wait to run out. Most waits are predicates run by
// RunUntil with a limit in frames, at 60 frames a second.
constexpr int kLevel = 3;
constexpr int kCoins = 100;

// One row of the win and loss table. rewardTypeParameter is part of the row because a win and a
// loss report their reward type under different parameter names.
struct OutcomeCase {
    const char* what;
    bool playerWins;
    float savedAiOffset;
    int expectedLevel;
    const char* status;
    const char* rewardTypeParameter;
    const char* rewardType;
};

// Both outcomes start from the same save, 100 coins and an offset of -10, so each difference at
// the end comes from who crossed the line first.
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
        // Read after the start, so the increase of one expected later comes from finishing the
        // race and not from starting it.
        const int playedBefore = race.Data().TotalPlayedCount();
        CarEntity* player = PlayerCar();
        ASSERT_EQ(RaceCarSystem::Get()->AllAiCars().size(), 1u);
        CarEntity* ai = RaceCarSystem::Get()->AllAiCars()[0];

        // In the loss case the player's car never crosses the line: the computer car's finish
        // alone ends the race.
        CrossFinishLine(c.playerWins ? player : ai);
        // The level's coins for a loss are the default; a win replaces them with the score of the
        // platform the car is put on.
        int reward = Table::LevelTable::GetValueOrThrErr(kLevel).FailCoinReward;
        if (c.playerWins) {
            // The evaluation begins within a few frames of the finish, but its form must hold back
            // until the car rests. The 30 frames below give a form that opens too early time to
            // show itself.
            ASSERT_TRUE(race.RunUntil([] { return NormalRaceEvaluationSystem::Get() != nullptr; }, 10));
            race.Frames(30);
            EXPECT_FALSE(UIUtility::IsFormOpenedOrOpening(NormalRaceEvaluationForm::UniqueId()))
                << "the result waits for the car to come to rest";
            FinishRoadScorePlatform* platform = ScorePlatforms().back();
            reward = platform->Score();
            RestOnPlatform(player, platform);
        }
        auto* form = UIUtility::GetForm<NormalRaceEvaluationForm>(NormalRaceEvaluationForm::UniqueId());
        // The form is fetched anew on each call, because it may not exist yet when the wait
        // begins. It is captured by reference, so the checks after the wait use the instance that
        // was found last.
        auto formOpen = [&] {
            form = UIUtility::GetForm<NormalRaceEvaluationForm>(NormalRaceEvaluationForm::UniqueId());
            return form && UIUtility::IsFormOpened(CoinForm::UniqueId());
        };
        ASSERT_TRUE(race.RunUntil(formOpen, 600));
        EXPECT_EQ(form->GainCoinText()->GetText(), "+" + std::to_string(reward));
        // The winner of a loss drives on; every other computer car is braked.
        EXPECT_EQ(ai->ContainComponent(CarEngine::UniqueId()), !c.playerWins);
        // Together with the engine check this covers both cases: after a win the computer car has
        // a brake and no engine, after a loss an engine and no brake.
        EXPECT_EQ(ai->ContainComponent(CarBrake::UniqueId()), c.playerWins);

        // The predicate taps on every try, and RunUntil ends with the first tap that gets through.
        // The text can therefore appear at any time within the 300 frames.
        ASSERT_TRUE(race.RunUntil([&] { return test_support::TapObject(form->SkipText()->gameObject()); }, 300));
        race.Frames(10);
        EXPECT_EQ(race.Data().CoinCount(), kCoins) << "credited when the coins land, not when they leave";
        ASSERT_TRUE(race.RunUntil([&] { return race.Data().CoinCount() != kCoins; }, 180));
        // The wait above ends at the first change of the balance, so the full reward must arrive
        // in one credit. Paying coin by coin would stop it at a partial sum.
        EXPECT_EQ(race.Data().CoinCount(), kCoins + reward);

        // Both conditions are needed: the old evaluation must be gone and the next level must be
        // up before the saved progress is read.
        ASSERT_TRUE(race.RunUntil([] { return !NormalRaceEvaluationSystem::Get() && LevelReady(); }));
        EXPECT_EQ(race.Data().Level(), c.expectedLevel);
        EXPECT_EQ(race.Data().TotalPlayedCount(), playedBefore + 1);
        const float step = Utility::SettingUtility::AiSetting()->AIDistanceZToPlayerChangeWhenRaceLose();
        // A win clears the offset, a loss moves it by the step from the settings. With a step of
        // 2, the saved -10 would become -8.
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
        // With a table distance of 5, an offset of 0 after a win gives 5, and an offset of -8
        // after a loss gives -3. The level row is the one that follows the race, so a win reads
        // level 4 and a loss reads level 3 again.
        EXPECT_FLOAT_EQ(input->PreferDistanceZToPlayer(),
                        level.AiOffsetDistanceToPlayerList.front() + race.Data().AiDistanceZToPlayerAdjustValue());
        EXPECT_EQ(platform::UnobservedErrorCount(), 0);
    }
}

// A restart counts as a played race and is reported twice, as a restart and as a completed
// evaluation with status Restart, but it pays nothing and keeps the level.
TEST(RaceEvaluationTest, TheRestartButtonReportsTheAbandonedRaceAndReloadsTheLevelOnce) {
    RaceFlowSession race("race-restart", SaveAtLevel(kLevel));
    ASSERT_TRUE(race.StartRace());
    // Lets the race timer run, so that the reported duration is more than zero.
    race.Frames(90);
    auto* raceForm = UIUtility::GetForm<RaceForm>(RaceForm::UniqueId());
    ASSERT_NE(raceForm, nullptr);
    // Read directly before the tap, with no frame in between, because the reports must show the
    // same time to two decimals.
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
    // The player's car is still the one from the abandoned race, since the level has not been
    // reloaded yet.
    EXPECT_EQ(Parameter(restarts[0], P::CarID), std::to_string(PlayerCar()->CarId()));
    EXPECT_EQ(Parameter(restarts[0], P::LevelDuration), expectedTime);
    const auto finished = Reported(ReportEventName::EvaluationComplete);
    // An abandoned race has neither a winning nor a losing reward, so both reward type parameters
    // are expected as absent.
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
    // Counted again after the reload, so that a report sent late by the second request would be
    // noticed.
    EXPECT_EQ(Reported(ReportEventName::RaceRestart).size(), 1u);
    EXPECT_EQ(platform::UnobservedErrorCount(), 0);
}

// In a finale a computer car's finish only settles the winner. The evaluation starts when the
// player has crossed too, so the test covers a restart during that wait and then a finish in
// second place.
TEST(RaceEvaluationTest, AFinaleWaitsForThePlayerToCrossAndThenMovesOnWhateverThePlace) {
    constexpr int kFinale = 5;
    RaceFlowSession race("race-finale", SaveAtLevel(kFinale));
    ASSERT_TRUE(race.StartRace());
    // A weak pointer watches the race without keeping it alive. If it has expired after the
    // restart, nothing holds the old race any more, its wait for the player included.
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
    // Another computer car wins this time, which needs at least two of them; the player follows 30
    // frames later and comes second.
    CrossFinishLine(RaceCarSystem::Get()->AllAiCars()[1]);
    race.Frames(30);
    CrossFinishLine(PlayerCar());
    // The form is checked for being open before the tap, since GetForm alone does not show that it
    // can be used. The wait then repeats until the tap gets through.
    auto tapEnough = [] {
        auto* form = UIUtility::GetForm<FinaleRaceEvaluationForm>(FinaleRaceEvaluationForm::UniqueId());
        return form && UIUtility::IsFormOpened(FinaleRaceEvaluationForm::UniqueId()) &&
               test_support::TapObject(form->EnoughText()->gameObject());
    };
    ASSERT_TRUE(race.RunUntil(tapEnough, 600));
    ASSERT_TRUE(race.RunUntil([] { return race_flow_test::LevelReady(); }));
    EXPECT_EQ(race.Data().Level(), kFinale + 1) << "second place moves on too";
    EXPECT_FLOAT_EQ(race.Data().AiDistanceZToPlayerAdjustValue(), 0.0f);
    EXPECT_EQ(platform::UnobservedErrorCount(), 0);
}

// A won race whose car never comes to rest on a platform: one that rocks to and fro over a platform, one that
// stands where no platform lies (the start line). After the landing wait the result opens with the coins of the
// platform under the car, or of the cheapest one.
TEST(RaceEvaluationTest, AWinWhoseCarNeverComesToRestIsPaidAfterTheLandingWait) {
    struct Case {
        const char* what;
        int platformUnder;  // index of the platform to rock over; -1: stay on the start line
    };
    for (const Case& c : {Case{"rocking over platform 3", 3}, Case{"standing on the start line", -1}}) {
        SCOPED_TRACE(c.what);
        RaceFlowSession race(std::string("race-landing-wait-") + std::to_string(c.platformUnder), SaveAtLevel(kLevel));
        ASSERT_TRUE(race.StartRace());
        CarEntity* player = PlayerCar();
        const std::vector<FinishRoadScorePlatform*> platforms = ScorePlatforms();
        // The first case uses index 3, so at least four platforms are needed.
        ASSERT_GT(platforms.size(), 3u);
        // Finds the cheapest platform, which is what the start line case is paid. The rocking case
        // replaces it with the platform under the car.
        FinishRoadScorePlatform* paid = platforms.front();
        for (FinishRoadScorePlatform* p : platforms)
            if (p->Score() < paid->Score()) paid = p;
        if (c.platformUnder >= 0) {
            paid = platforms[static_cast<std::size_t>(c.platformUnder)];
            std::vector<ScorePlatformColliderOwner*> surfaces;
            paid->gameObject()->GetComponentsInChildren<ScorePlatformColliderOwner>(surfaces);
            ASSERT_FALSE(surfaces.empty());
            // The place comes from the platform's collider surface and not from the platform
            // object, and the car is set 1.5 units above it.
            const platform::Vector3 over = surfaces.front()->transform()->Position();
            player->Rigidbody()->SetPosition(over + platform::Vector3(0.0f, 1.5f, 0.0f));
        }

        const int paidCoins = paid->Score();  // the pooled finish road is rescored for the next level

        CrossFinishLine(player);
        ASSERT_TRUE(race.RunUntil([] { return NormalRaceEvaluationSystem::Get() != nullptr; }, 10));
        const float timeout = Utility::SettingUtility::GameSetting()->LandingWaitTimeoutSeconds();
        ASSERT_GT(timeout, 0.0f);
        // Counts the calls of the wait predicate, which serve as the elapsed frames here and also
        // time the rocking.
        int frames = 0;
        auto formOpen = [&] {
            ++frames;
            // Never slower than the detector's rest speed.
            platform::Vector3 v = player->Rigidbody()->Velocity();
            // The direction changes every 20 frames: forward for frames 1 to 19, back for 20 to
            // 39, then forward again. The car keeps moving yet stays near its place. Only z is
            // replaced, so falling and sideways motion are left to the physics.
            v.z = (frames / 20) % 2 == 0 ? 1.0f : -1.0f;
            // The car on the start line is left alone. It may come to rest, and it is the lack of
            // a platform that keeps it waiting.
            if (c.platformUnder >= 0) player->Rigidbody()->SetVelocity(v);
            return UIUtility::IsFormOpened(NormalRaceEvaluationForm::UniqueId());
        };
        // The limit is wider than the accepted range, so a late form fails the check on frames
        // with its count instead of ending the wait. With a timeout of 8 seconds the wait allows
        // 780 frames, while the result must open between 480 and 540.
        ASSERT_TRUE(race.RunUntil(formOpen, static_cast<int>((timeout + 5.0f) * 60.0f)));
        EXPECT_GE(frames, static_cast<int>(timeout * 60.0f)) << "the car had its time to come to rest";
        EXPECT_LE(frames, static_cast<int>((timeout + 1.0f) * 60.0f));
        auto* form = UIUtility::GetForm<NormalRaceEvaluationForm>(NormalRaceEvaluationForm::UniqueId());
        EXPECT_EQ(form->GainCoinText()->GetText(), "+" + std::to_string(paidCoins));

        ASSERT_TRUE(race.TapWhenShown(form->SkipText()->gameObject()));
        ASSERT_TRUE(race.RunUntil([] { return !NormalRaceEvaluationSystem::Get() && LevelReady(); }));
        EXPECT_EQ(race.Data().Level(), kLevel + 1);
        const auto finished = Reported(ReportEventName::EvaluationComplete);
        ASSERT_EQ(finished.size(), 1u);
        EXPECT_EQ(Parameter(finished[0], P::FinalCoinRewardCount), std::to_string(paidCoins));
        EXPECT_EQ(platform::UnobservedErrorCount(), 0);
    }
}

// A result form or the coin counters that cannot be loaded end the evaluation with their error: it is logged, the
// won race still moves on a level, and the evaluation and the race's end flow that waits for it are let go, not
// kept alive by each other.
TEST(RaceEvaluationTest, AFormThatFailsToLoadLetsTheEvaluationAndTheRaceGo) {
    for (const char* form : {"NormalRaceEvaluationForm", "CoinForm"}) {
        SCOPED_TRACE(form);
        const auto assets = test_support::FreshDataDir(std::string("race-broken-assets-") + form);
        std::filesystem::create_directories(assets / "Game" / "UI" / "Form");
        // Only this one prefab is written, under the path the form is loaded from, and its text
        // cannot be parsed. The session gets the folder as its extra asset directory.
        std::ofstream(assets / "Game" / "UI" / "Form" / (std::string(form) + ".prefab")) << "{ broken";
        // Declared outside the inner block so that they outlive the session and can be checked
        // after it has been destroyed.
        std::weak_ptr<SystemBase> evaluation, inRace;
        {
            RaceFlowSession race(std::string("race-broken-") + form, SaveAtLevel(kLevel), assets);
            ASSERT_TRUE(race.StartRace());
            inRace = InRaceBaseSystem::Get()->weak_from_this();
            // The count is compared with its value at this point, so errors from earlier in the
            // process do not matter.
            const std::int64_t errorsBefore = platform::UnobservedErrorCount();
            int evaluationErrors = 0;
            // The sink counts only errors with the evaluation's own message, so other log lines do
            // not disturb the count. The previous sink is kept to be put back.
            auto previous = platform::Debug::SetSink([&](platform::LogType type, const std::string& message) {
                if (type == platform::LogType::Error && message.find("race evaluation failed") != std::string::npos)
                    ++evaluationErrors;
            });
            CrossFinishLine(PlayerCar());
            ASSERT_TRUE(race.RunUntil([] { return NormalRaceEvaluationSystem::Get() != nullptr; }, 10));
            evaluation = NormalRaceEvaluationSystem::Get()->weak_from_this();
            RestOnPlatform(PlayerCar(), ScorePlatforms().front());
            // The result is stored and asserted only after the sink has been put back. ASSERT_TRUE
            // leaves the test at once, and the sink refers to a local counter that would be gone
            // by then.
            const bool ended = race.RunUntil([] { return NormalRaceEvaluationSystem::Get() == nullptr; }, 600);
            // Ten more frames, so that an evaluation that fails again on each frame would push the
            // count above one.
            race.Frames(10);
            platform::Debug::SetSink(previous);
            ASSERT_TRUE(ended);
            EXPECT_EQ(evaluationErrors, 1) << "one error, not one per frame";
            EXPECT_EQ(platform::UnobservedErrorCount(), errorsBefore) << "the evaluation took it";
            EXPECT_EQ(race.Data().Level(), kLevel + 1) << "the won race moves on all the same";
            EXPECT_FALSE(UIUtility::IsFormOpened(NormalRaceEvaluationForm::UniqueId()));
        }
        // The session ended with the block above. If the evaluation and the race held each other,
        // both would still be alive here.
        EXPECT_TRUE(evaluation.expired());
        EXPECT_TRUE(inRace.expired());
    }
    // The counter is shared by the whole process and other tests expect it to be zero, so nothing
    // from the broken loads is left in it.
    platform::ResetUnobservedErrorCount();
}

}  // namespace
