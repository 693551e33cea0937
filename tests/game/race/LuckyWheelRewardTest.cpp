// The lucky wheel on the normal result form, in the real game: the multiplier pays only once the rewarded ad has
// been watched to the end.
#include <gtest/gtest.h>

#include <string>

#include "game/race/RaceFlowSession.h"
#include "game/services/analytics/RaceWinningRewardTypeName.h"
#include "game/services/analytics/ReportEventName.h"
#include "game/services/analytics/ReportParameterName.h"
#include "game/ui/UIUtility.h"
#include "game/ui/evaluation/LuckyWheelButton.h"
#include "game/ui/evaluation/NormalRaceEvaluationForm.h"
#include "platform/tasks/UnobservedErrors.h"
#include "platform/ui/Button.h"
#include "platform/ui/graphics/Text.h"

using namespace game;
using namespace race_flow_test;
using P = ReportParameterName;

namespace {

// Wins a race, taps the lucky wheel on the result form and follows the coins and the analytics
// reports up to the next level. WinToTheResultForm does the part both tests share and returns the
// platform's score, which the expected payouts are computed from. The simulated ad service decides
// the path: an ad closed early, one watched to the end, or none at all. Its settings must be in
// place before the tap that depends on them.
constexpr int kLevel = 3;
constexpr int kCoins = 100;

// Gives null until the form is really open, so it serves both as a wait condition and as access to
// the form.
NormalRaceEvaluationForm* OpenResultForm() {
    return UIUtility::IsFormOpened(NormalRaceEvaluationForm::UniqueId())
               ? UIUtility::GetForm<NormalRaceEvaluationForm>(NormalRaceEvaluationForm::UniqueId())
               : nullptr;
}

// A won race whose car rests on the last platform: the form is up, with that platform's coins.
int WinToTheResultForm(RaceFlowSession& race) {
    // Every failure returns -1. Both callers assert a score above 0, which stops the test before
    // the form is used and also rules out a platform worth nothing, on which a multiplier could
    // not be seen.
    if (!race.StartRace()) return -1;
    CrossFinishLine(PlayerCar());
    race.Frames(5);
    FinishRoadScorePlatform* platform = ScorePlatforms().back();
    RestOnPlatform(PlayerCar(), platform);
    if (!race.RunUntil([] { return OpenResultForm() != nullptr; }, 300)) return -1;
    return platform->Score();
}

TEST(LuckyWheelRewardTest, AnAdClosedEarlyPaysNothingAndTheWheelSwingsOnUntilOneIsWatched) {
    PersistenceData save = SaveAtLevel(kLevel);
    save.coin = kCoins;
    RaceFlowSession race("wheel-close-early", save);
    const int score = WinToTheResultForm(race);
    ASSERT_GT(score, 0);
    LuckyWheelButton* wheel = OpenResultForm()->LuckyWheel();
    // Without a ready ad the tap would take the path of the other test, where the pointer stops
    // for good.
    ASSERT_TRUE(race.WaitForRewardedAd());

    Ads().simulation.ending = platform::AdEnding::CloseEarly;
    ASSERT_TRUE(race.TapWhenShown(wheel->Button()->gameObject()));
    race.Frames(1);
    EXPECT_TRUE(wheel->IsStop());
    ASSERT_TRUE(race.RunUntil([wheel] { return !wheel->IsStop(); }, 300)) << "closed early: the pointer swings again";
    // Two more seconds, so that a payment arriving late would still be caught by the coin check.
    race.Frames(120);
    EXPECT_EQ(race.Data().CoinCount(), kCoins) << "nothing paid";
    EXPECT_TRUE(Reported(ReportEventName::CloseRewardAd).empty());

    Ads().simulation.ending = platform::AdEnding::WatchToEnd;
    // The second tap needs a ready ad just as the first did.
    ASSERT_TRUE(race.WaitForRewardedAd());
    ASSERT_TRUE(race.TapWhenShown(wheel->Button()->gameObject()));
    race.Frames(1);
    // Read after the tap has stopped the pointer, and while the form is still there; the checks
    // further down need the value after the level has moved on.
    const int multiplier = wheel->GetMultiplierValue();
    EXPECT_GE(multiplier, 2);
    EXPECT_EQ(race.Data().CoinCount(), kCoins) << "not before the ad is over";
    ASSERT_TRUE(race.RunUntil(LevelReady, 1800));
    // The multiplied score replaces the plain one and is not added to it. With a score of 50 and a
    // multiplier of 3 the player ends at 100 + 150 = 250 coins, not 300.
    EXPECT_EQ(race.Data().CoinCount(), kCoins + score * multiplier);
    const auto adCloses = Reported(ReportEventName::CloseRewardAd);
    // Two ads were opened, but only the one watched to the end is reported.
    ASSERT_EQ(adCloses.size(), 1u);
    EXPECT_EQ(Parameter(adCloses[0], P::RewardAdLocate), "VictoryFinish_TurntableRwAd");
    EXPECT_EQ(Parameter(adCloses[0], P::WinningRaceLuckyWheelCoinMultiplier), std::to_string(multiplier));
    const auto finished = Reported(ReportEventName::EvaluationComplete);
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(Parameter(finished[0], P::WinningRaceRewardType), RaceWinningRewardTypeName::LuckyWheelReward);
    EXPECT_EQ(Parameter(finished[0], P::WinningRaceLuckyWheelCoinMultiplier), std::to_string(multiplier));
    EXPECT_EQ(Parameter(finished[0], P::FinalCoinRewardCount), std::to_string(score * multiplier));
    EXPECT_EQ(Reported(ReportEventName::PlayInterstitialAd).size(), 0u) << "none after a watched ad";
    EXPECT_EQ(platform::UnobservedErrorCount(), 0);
}

TEST(LuckyWheelRewardTest, WithNoAdReadyATapStopsThePointerForGoodAndTheTextPaysThePlainReward) {
    PersistenceData save = SaveAtLevel(kLevel);
    save.coin = kCoins;
    RaceFlowSession race("wheel-no-ad", save);
    Ads().simulation.failLoads = true;
    const int score = WinToTheResultForm(race);
    ASSERT_GT(score, 0);
    NormalRaceEvaluationForm* form = OpenResultForm();
    LuckyWheelButton* wheel = form->LuckyWheel();
    // Confirms the setup: had an ad been loaded before failLoads was set, the taps below would
    // test something else.
    ASSERT_FALSE(AdvertisementSystem::Get()->CanShowReward());
    ASSERT_TRUE(race.TapWhenShown(wheel->Button()->gameObject()));
    race.Frames(60);
    EXPECT_TRUE(wheel->IsStop());
    // The angle is kept so that the second tap can be shown to change nothing, not even by a small
    // step.
    const float stoppedAt = wheel->CurrentRotateAngle();
    // The tap must reach the button. Otherwise the unchanged angle would prove only that the tap
    // had missed.
    ASSERT_TRUE(test_support::TapObject(wheel->Button()->gameObject()));
    race.Frames(60);
    EXPECT_EQ(wheel->CurrentRotateAngle(), stoppedAt);
    EXPECT_EQ(race.Data().CoinCount(), kCoins);

    ASSERT_TRUE(race.TapWhenShown(form->SkipText()->gameObject()));
    ASSERT_TRUE(race.RunUntil(LevelReady, 1800));
    // The stopped wheel has no say in the payment: the score is paid once, and the report below
    // carries multiplier 1 with the reward type NoReward.
    EXPECT_EQ(race.Data().CoinCount(), kCoins + score);
    const auto finished = Reported(ReportEventName::EvaluationComplete);
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(Parameter(finished[0], P::WinningRaceRewardType), RaceWinningRewardTypeName::NoReward);
    EXPECT_EQ(Parameter(finished[0], P::WinningRaceLuckyWheelCoinMultiplier), "1");
    EXPECT_EQ(platform::UnobservedErrorCount(), 0);
}

}  // namespace
