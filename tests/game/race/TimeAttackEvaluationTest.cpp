// The end of a time attack, in the real game: the push up the curve of score blocks for the seconds left, the
// highest lit block's diamonds, the fail diamonds, and the clock that never outlives its race.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/car/CarEntity.h"
#include "game/car/detectors/CarTimeAttackScorePlatformDetector.h"
#include "game/car/driving/CarBoostAtTimeAttackFinish.h"
#include "game/car/driving/CarBrake.h"
#include "game/car/driving/CarEngine.h"
#include "game/course/finish/CurveRoadBlock.h"
#include "game/course/finish/TimeAttackLevelFinishRoadEntity.h"
#include "game/race/RaceFlowSession.h"
#include "game/race/evaluation/TimeAttackRaceEvaluationSystem.h"
#include "game/race/inrace/InFinaleRaceSystem.h"
#include "game/race/start/TimeAttackRaceWatchSystem.h"
#include "game/services/analytics/RaceCompleteStatusName.h"
#include "game/services/analytics/RaceLoseRewardTypeName.h"
#include "game/services/analytics/RaceTypeReportName.h"
#include "game/services/analytics/RaceWinningRewardTypeName.h"
#include "game/services/analytics/ReportEventName.h"
#include "game/services/analytics/ReportParameterName.h"
#include "game/ui/UIUtility.h"
#include "game/ui/evaluation/LuckyWheelButton.h"
#include "game/ui/evaluation/NormalRaceEvaluationForm.h"
#include "game/ui/evaluation/TimeAttackRaceEvaluationForm.h"
#include "platform/tasks/UnobservedErrors.h"
#include "platform/ui/Button.h"
#include "platform/ui/graphics/Text.h"
#include "support/TestPaths.h"

using namespace game;
using namespace race_flow_test;
using P = ReportParameterName;

namespace {

// Level 8 is a time attack, and the later checks count on from it: 8 + 1 is the level that
// follows, 8 + 2 = 10 is a finale.
constexpr int kTimeAttack = 8;
// The balance before the race. Payouts are checked as a sum on top of it, for example 300 + 25 =
// 325 after the top block.
constexpr int kDiamonds = 300;
constexpr float kFrame = 1.0f / 60.0f;

// Null when the course has no finish road or one of another kind, so the result can be used
// unchecked only while a time-attack level is loaded.
TimeAttackLevelFinishRoadEntity* TimeAttackFinish() {
    return dynamic_cast<TimeAttackLevelFinishRoadEntity*>(RaceRoadSystem::Get()->FinishRoad());
}

// Null until the form counts as opened. The same call therefore serves as the condition to wait on
// and, once that wait has succeeded, as the way to reach the form.
TimeAttackRaceEvaluationForm* OpenTimeAttackForm() {
    return UIUtility::IsFormOpened(TimeAttackRaceEvaluationForm::UniqueId())
               ? UIUtility::GetForm<TimeAttackRaceEvaluationForm>(TimeAttackRaceEvaluationForm::UniqueId())
               : nullptr;
}

bool Has(CarEntity* car, int componentId) {
    return car->ContainComponent(componentId);
}

PersistenceData TimeAttackSave() {
    PersistenceData save = SaveAtLevel(kTimeAttack);
    save.diamond = kDiamonds;
    return save;
}

// A car parked short of the line lets the clock run out.
bool RunOutOfTime(RaceFlowSession& race) {
    CarEntity* car = PlayerCar();
    // The engine has to go as well as the brake going on: a car that still drove could cross the
    // line in time and turn the loss into a win.
    car->RemoveComponent(CarEngine::UniqueId());
    car->AddComponent(std::make_shared<CarBrake>());
    // Waits for the evaluation and not for a clock at zero, because the clock is removed when the
    // evaluation starts and could no longer be asked. The limit is 120 s at 60 frames a second.
    return race.RunUntil([] { return TimeAttackRaceEvaluationSystem::Get() != nullptr; }, 60 * 120);
}

// Crosses the line by event straight after the start, with most of the clock left to push with,
// then reports blocks to the finish directly in place of the car's detector. That way the test
// decides which block is lit and when.
TEST(TimeAttackEvaluationTest, TheWinnerIsPushedUpUntilItLightsTheTopBlockWhichPaysItsDiamonds) {
    // A finish of four blocks: 10, 15, 20 and 25 diamonds.
    RaceFlowSession race("ta-four-blocks", TimeAttackSave(), std::string(test_support::FixturesDir()) + "/timeattack");
    ASSERT_TRUE(race.StartRace());
    TimeAttackLevelFinishRoadEntity* finish = TimeAttackFinish();
    ASSERT_NE(finish, nullptr);
    const std::vector<CurveRoadBlock*>& blocks = finish->CurveRoadBlocks();
    // Stops the test on any other count, since blocks[2] and blocks[3] are indexed below.
    ASSERT_EQ(blocks.size(), 4u);
    for (std::size_t i = 0; i < blocks.size(); ++i)
        EXPECT_EQ(blocks[i]->Score(), 10 + 5 * static_cast<int>(i));

    CrossFinishLine(PlayerCar());
    // The evaluation starts some frames after the crossing is fired, not within the call, hence
    // the short wait before it is fetched.
    ASSERT_TRUE(race.RunUntil([] { return TimeAttackRaceEvaluationSystem::Get() != nullptr; }, 10));
    TimeAttackRaceEvaluationSystem* evaluation = TimeAttackRaceEvaluationSystem::Get();
    // Shares ownership, so that the later reads of the push time stay valid even if the system has
    // removed itself by then.
    auto keep = evaluation->shared_from_this();
    EXPECT_TRUE(evaluation->IsWin());
    EXPECT_EQ(TimeAttackRaceWatchSystem::Get(), nullptr) << "the clock goes first";
    CarEntity* car = PlayerCar();
    EXPECT_TRUE(Has(car, CarBoostAtTimeAttackFinish::UniqueId()));
    EXPECT_TRUE(Has(car, CarTimeAttackScorePlatformDetector::UniqueId()));
    const float boostAtStart = evaluation->BoostRemainedSeconds();
    // The steps below use up about twelve frames, 0.2 s. With more than a second in hand, the push
    // cannot end for lack of time before the top block is reported.
    ASSERT_GT(boostAtStart, 1.0f);

    // Only the third block is reported, yet the two below it must light as well: a block lights
    // everything up to itself.
    finish->OnCarDetectScoreBlock(blocks[2]);
    race.Frames(10);
    EXPECT_TRUE(blocks[0]->IsLit() && blocks[1]->IsLit() && blocks[2]->IsLit());
    EXPECT_FALSE(blocks[3]->IsLit());
    EXPECT_TRUE(Has(car, CarBoostAtTimeAttackFinish::UniqueId())) << "time is left and the top is not lit";
    // Ten frames take about 0.167 s off the push. Two frames of tolerance allow for where in a
    // frame the first reading fell.
    EXPECT_NEAR(evaluation->BoostRemainedSeconds(), boostAtStart - 10 * kFrame, 2 * kFrame);

    finish->OnCarDetectScoreBlock(blocks[3]);
    race.Frames(2);
    EXPECT_TRUE(finish->IsHighestScoreRoadBlockActive());
    EXPECT_FALSE(Has(car, CarBoostAtTimeAttackFinish::UniqueId())) << "the top is lit: the push ends";
    EXPECT_FALSE(Has(car, CarEngine::UniqueId()));
    EXPECT_TRUE(Has(car, CarBrake::UniqueId()));
    // Time is still left here, which shows that the lit top block ended the push and not the
    // seconds running out.
    EXPECT_GT(evaluation->BoostRemainedSeconds(), 0.0f);

    ASSERT_TRUE(race.RunUntil([] { return OpenTimeAttackForm() != nullptr; }, 120)) << "no rise to wait for";
    EXPECT_EQ(OpenTimeAttackForm()->TitleText()->GetText(), "COMPLETE!");
    // Only the highest lit block pays: 25, not the 70 that all four would add up to.
    EXPECT_EQ(OpenTimeAttackForm()->GainDiamondText()->GetText(), "+25");
    ASSERT_TRUE(race.TapWhenShown(OpenTimeAttackForm()->SkipText()->gameObject()));
    // The first touch ended this level's start handler, so LevelReady holds again only once the
    // next level has loaded.
    ASSERT_TRUE(race.RunUntil(LevelReady, 1800));
    EXPECT_EQ(race.Data().DiamondCount(), kDiamonds + 25);
    EXPECT_EQ(race.Data().Level(), kTimeAttack + 1);
    const auto finished = Reported(ReportEventName::EvaluationComplete);
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(Parameter(finished[0], P::RaceType), RaceTypeReportName::TimeAttackRace);
    EXPECT_EQ(Parameter(finished[0], P::RaceCompleteStatus), RaceCompleteStatusName::Winning);
    // The skip text was tapped and not the wheel, so the win is reported without an extra reward.
    EXPECT_EQ(Parameter(finished[0], P::WinningRaceRewardType), RaceWinningRewardTypeName::NoReward);
    EXPECT_EQ(Parameter(finished[0], P::FinalDiamondRewardCount), "25");
    EXPECT_EQ(Parameter(finished[0], P::MaxAiRaceProgress), "0.00");
    EXPECT_EQ(Reported(ReportEventName::RaceWinning).size(), 1u);
    EXPECT_EQ(platform::UnobservedErrorCount(), 0);
}

// The opposite end of the range from a full push: the crossing is in time, but no seconds are left
// to climb with, so no block is reported and the payout falls back to the first one.
TEST(TimeAttackEvaluationTest, AWinInTheLastFrameSkipsThePushAndWithNoBlockLitPaysTheLowest) {
    RaceFlowSession race("ta-last-frame", TimeAttackSave());
    ASSERT_TRUE(race.StartRace());
    const int playedBefore = race.Data().TotalPlayedCount();
    TimeAttackRaceWatchSystem* clock = TimeAttackRaceWatchSystem::Get();
    // The wait below reads the clock through a raw pointer on every frame; this reference keeps
    // the object alive even if it is removed meanwhile.
    auto keepClock = clock->shared_from_this();
    // Held at the start, so that only the crossing below reaches the line.
    PlayerCar()->RemoveComponent(CarEngine::UniqueId());
    PlayerCar()->AddComponent(std::make_shared<CarBrake>());
    // The line is crossed with two frames left: the clock runs out in the frame the win is seen.
    ASSERT_TRUE(race.RunUntil([clock] { return clock->RemainedSeconds() <= 2 * kFrame + 1e-4f; }, 60 * 120));
    // Together with the wait above this puts the clock between one and two frames, about 0.017 to
    // 0.033 s. At one frame or less the crossing could come too late and count as a loss.
    ASSERT_GT(clock->RemainedSeconds(), kFrame);
    CrossFinishLine(PlayerCar());
    ASSERT_TRUE(race.RunUntil([] { return TimeAttackRaceEvaluationSystem::Get() != nullptr; }, 5));
    TimeAttackRaceEvaluationSystem* evaluation = TimeAttackRaceEvaluationSystem::Get();
    EXPECT_TRUE(evaluation->IsWin());
    EXPECT_LE(evaluation->BoostRemainedSeconds(), 0.0f);
    CarEntity* car = PlayerCar();
    EXPECT_FALSE(Has(car, CarBoostAtTimeAttackFinish::UniqueId())) << "no push at all";
    EXPECT_TRUE(Has(car, CarBrake::UniqueId()));

    ASSERT_TRUE(race.RunUntil([] { return OpenTimeAttackForm() != nullptr; }, 120));
    // Read from the loaded course because this session uses the default assets, not the four-block
    // fixture. It has to happen before the tap, which leads on to the next level and its own
    // finish.
    const int lowest = TimeAttackFinish()->CurveRoadBlocks().front()->Score();
    EXPECT_EQ(OpenTimeAttackForm()->GainDiamondText()->GetText(), "+" + std::to_string(lowest));
    ASSERT_TRUE(race.TapWhenShown(OpenTimeAttackForm()->SkipText()->gameObject()));
    ASSERT_TRUE(race.RunUntil(LevelReady, 1800));
    EXPECT_EQ(race.Data().DiamondCount(), kDiamonds + lowest);
    EXPECT_EQ(race.Data().TotalPlayedCount(), playedBefore) << "time attacks are not counted as played";
    EXPECT_EQ(platform::UnobservedErrorCount(), 0);
}

// Each pass boots its own session on a data folder of its own name, so neither the balance nor the
// reported events of the first pass reach the second.
TEST(TimeAttackEvaluationTest, AFailedTimeAttackPaysItsFailDiamondsTimesTheWheelWhenTheAdWasWatched) {
    for (const bool withAd : {false, true}) {
        SCOPED_TRACE(withAd ? "wheel and ad" : "plain");
        RaceFlowSession race(std::string("ta-fail-") + (withAd ? "ad" : "plain"), TimeAttackSave());
        ASSERT_TRUE(race.StartRace());
        ASSERT_TRUE(RunOutOfTime(race));
        EXPECT_FALSE(TimeAttackRaceEvaluationSystem::Get()->IsWin());
        EXPECT_EQ(TimeAttackRaceWatchSystem::Get(), nullptr) << "gone from the start of the evaluation";
        ASSERT_TRUE(race.RunUntil([] { return OpenTimeAttackForm() != nullptr; }, 120));
        TimeAttackRaceEvaluationForm* form = OpenTimeAttackForm();
        EXPECT_EQ(form->TitleText()->GetText(), "TIME OUT!");
        EXPECT_EQ(form->GainDiamondText()->GetText(), "+50");
        // Stays 1 when the reward is skipped, so the same sums below serve both passes.
        int multiplier = 1;
        if (withAd) {
            // The wheel's reward depends on a rewarded ad, which the ad service needs time to get
            // ready; tapping earlier would find none to show.
            ASSERT_TRUE(race.WaitForRewardedAd());
            ASSERT_TRUE(race.TapWhenShown(form->LuckyWheel()->Button()->gameObject()));
            race.Frames(1);
            ASSERT_TRUE(form->LuckyWheel()->IsStop());
            // Where the wheel stops depends on the moment of the tap, so the factor is read off
            // and not assumed. A 3, for instance, makes 50 * 3 = 150 and a balance of 450. It must
            // be read while the form is still there.
            multiplier = form->LuckyWheel()->GetMultiplierValue();
            EXPECT_GE(multiplier, 2);
        } else {
            ASSERT_TRUE(race.TapWhenShown(form->SkipText()->gameObject()));
        }
        ASSERT_TRUE(race.RunUntil(LevelReady, 1800));
        EXPECT_EQ(race.Data().DiamondCount(), kDiamonds + 50 * multiplier);
        EXPECT_EQ(race.Data().Level(), kTimeAttack + 1) << "a failed time attack moves on too";
        const auto finished = Reported(ReportEventName::EvaluationComplete);
        ASSERT_EQ(finished.size(), 1u);
        EXPECT_EQ(Parameter(finished[0], P::RaceCompleteStatus), RaceCompleteStatusName::Lose);
        EXPECT_EQ(Parameter(finished[0], P::LoseRaceRewardType),
                  withAd ? RaceLoseRewardTypeName::LuckyWheelReward : RaceLoseRewardTypeName::NoThanksReward);
        EXPECT_EQ(Parameter(finished[0], P::FinalDiamondRewardCount), std::to_string(50 * multiplier));
        const auto adCloses = Reported(ReportEventName::CloseRewardAd);
        // An ad is closed only in the pass that watched one; the plain pass must report none.
        ASSERT_EQ(adCloses.size(), withAd ? 1u : 0u);
        if (withAd) {
            EXPECT_EQ(Parameter(adCloses[0], P::RewardAdLocate), "FailFinish_TurntableRwAd");
            // The factor goes out under the winning-race parameter name even though this race was
            // lost.
            EXPECT_EQ(Parameter(adCloses[0], P::WinningRaceLuckyWheelCoinMultiplier), std::to_string(multiplier));
        }
        EXPECT_EQ(platform::UnobservedErrorCount(), 0);
    }
}

// Plays three levels in one session, 8 lost on time, 9 won and 10 the finale, because a clock left
// behind by the first would only show in the races after it.
TEST(TimeAttackEvaluationTest, TheFinaleAfterATimeAttackRunsWithoutAClock) {
    RaceFlowSession race("ta-then-finale", TimeAttackSave());
    ASSERT_TRUE(race.StartRace());
    ASSERT_TRUE(RunOutOfTime(race));
    ASSERT_TRUE(race.RunUntil([] { return OpenTimeAttackForm() != nullptr; }, 120));
    ASSERT_TRUE(race.TapWhenShown(OpenTimeAttackForm()->SkipText()->gameObject()));

    // Level 9, won on its last platform.
    ASSERT_TRUE(race.StartRace());
    EXPECT_EQ(TimeAttackRaceWatchSystem::Get(), nullptr);
    CrossFinishLine(PlayerCar());
    // The crossing gets a few frames to be handled before the landing is reported, the order in
    // which a driven car would cause the two.
    race.Frames(5);
    RestOnPlatform(PlayerCar(), ScorePlatforms().back());
    // Level 9 is a normal race, so its result appears on the normal form. As with the time-attack
    // form, null means not opened yet.
    auto resultForm = [] {
        return UIUtility::IsFormOpened(NormalRaceEvaluationForm::UniqueId())
                   ? UIUtility::GetForm<NormalRaceEvaluationForm>(NormalRaceEvaluationForm::UniqueId())
                   : nullptr;
    };
    ASSERT_TRUE(race.RunUntil([&] { return resultForm() != nullptr; }, 300));
    ASSERT_TRUE(race.TapWhenShown(resultForm()->SkipText()->gameObject()));

    ASSERT_TRUE(race.StartRace());
    ASSERT_NE(InFinaleRaceSystem::Get(), nullptr);
    EXPECT_EQ(race.Data().Level(), kTimeAttack + 2);
    // Checks every frame for two seconds, so a clock that turned up for a single frame would be
    // caught too.
    for (int i = 0; i < 120; ++i) {
        race.Frames(1);
        ASSERT_EQ(TimeAttackRaceWatchSystem::Get(), nullptr) << "frame " << i;
    }
    EXPECT_EQ(platform::UnobservedErrorCount(), 0);
}

}  // namespace
