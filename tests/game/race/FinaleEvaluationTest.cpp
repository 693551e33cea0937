// The end of a finale, in the real game: the finishing order, the place diamonds with and without the ad, the
// champion-platform wait, the interstitial rule, and an evaluation that fails on the way.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "game/car/CarEntity.h"
#include "game/car/CarNameBillboardLoader.h"
#include "game/core/events/OnWinningCarLandChampionPlatformEventArgs.h"
#include "game/data/settings/AdvertisementSetting.h"
#include "game/data/settings/GameSetting.h"
#include "game/data/settings/SettingUtility.h"
#include "game/race/RaceFlowSession.h"
#include "game/race/evaluation/FinaleRaceEvaluationSystem.h"
#include "game/services/ServiceSettings.h"
#include "game/services/ads/AdvertisementSystem.h"
#include "game/services/analytics/RaceCompleteStatusName.h"
#include "game/services/analytics/RaceLoseRewardTypeName.h"
#include "game/services/analytics/RaceTypeReportName.h"
#include "game/services/analytics/RaceWinningRewardTypeName.h"
#include "game/services/analytics/ReportEventName.h"
#include "game/services/analytics/ReportParameterName.h"
#include "game/startup/BuildPaths.h"
#include "game/ui/UIUtility.h"
#include "game/ui/evaluation/FinaleRaceEvaluationForm.h"
#include "game/ui/evaluation/RankEntry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "platform/tasks/UnobservedErrors.h"
#include "platform/ui/Button.h"
#include "platform/ui/graphics/Text.h"

using namespace game;
using namespace race_flow_test;
using P = ReportParameterName;

namespace {

// Plays a finale from a save through the start, the finish-line crossings and the result form
// until the next level is ready. The order of the crossings decides the player's place. A win
// holds the form back until the car lands on the champion platform or the wait runs out, while a
// loss opens it directly. The helpers find the form and tap the chosen reward; the tests then read
// the saved data, the reported events and the count of unobserved errors.
constexpr int kFinale = 5;
// A balance above zero shows that the reward is added to what the player has: 300 and a reward of
// 200 make 500.
constexpr int kDiamonds = 300;

// The game's own ad setting with another level from which interstitials may play.
std::shared_ptr<Setting::AdvertisementSetting> AdSettingWithMinLevel(int minLevel) {
    // Starts from the asset the game ships and replaces one field, so the other ad rules stay as
    // they are in the game.
    std::ifstream file(std::filesystem::path(SourceAssetsDir()) / "Game/Setting/AdvertisementSetting.asset");
    nlohmann::json asset = nlohmann::json::parse(file);
    asset["fields"]["interstitialAdCanPlayMinLevel"] = minLevel;
    auto setting = std::make_shared<Setting::AdvertisementSetting>();
    setting->Deserialize(asset["fields"], "Setting/AdvertisementSetting.asset");
    return setting;
}

// Null while the form is closed, so it can serve as a RunUntil condition as well as a getter.
FinaleRaceEvaluationForm* OpenFinaleForm() {
    return UIUtility::IsFormOpened(FinaleRaceEvaluationForm::UniqueId())
               ? UIUtility::GetForm<FinaleRaceEvaluationForm>(FinaleRaceEvaluationForm::UniqueId())
               : nullptr;
}

// The player's choice on the form: the ad button (watched to the end) or the plain text.
bool TakeFinaleReward(RaceFlowSession& race, bool withAd) {
    // False when the form or the ad does not turn up in time, so callers assert on the result
    // instead of using a null form.
    if (!race.RunUntil([] { return OpenFinaleForm() != nullptr; }, 900)) return false;
    FinaleRaceEvaluationForm* form = OpenFinaleForm();
    // The ad has to be ready before the tap; the plain choice needs no such wait.
    if (withAd && !race.WaitForRewardedAd()) return false;
    return race.TapWhenShown(withAd ? form->AdButton()->gameObject() : form->EnoughText()->gameObject());
}

TEST(FinaleEvaluationTest, AFinaleLostInThirdPlacePaysItsPlaceTwiceWithTheAdAndMovesOn) {
    struct Case {
        bool withAd;
        int diamonds;
    };
    // Third place is worth 200 diamonds, and watching the ad doubles it to 400.
    for (const Case c : {Case{false, 200}, Case{true, 400}}) {
        SCOPED_TRACE(c.withAd ? "ad" : "plain");
        PersistenceData save = SaveAtLevel(kFinale);
        save.diamond = kDiamonds;
        RaceFlowSession race(std::string("finale-third-") + (c.withAd ? "ad" : "plain"), save);
        ASSERT_TRUE(race.StartRace());
        const auto& ai = RaceCarSystem::Get()->AllAiCars();
        // Three AI cars and the player make four racers, so two AI cars crossing first leave the
        // player third.
        ASSERT_EQ(ai.size(), 3u);
        CrossFinishLine(ai[0]);
        CrossFinishLine(ai[1]);
        // Gives the two AI finishes time to be handled before the player's own crossing.
        race.Frames(2);
        CrossFinishLine(PlayerCar());
        ASSERT_TRUE(race.RunUntil([] { return OpenFinaleForm() != nullptr; }, 120)) << "a loss waits for no platform";
        FinaleRaceEvaluationForm* form = OpenFinaleForm();
        EXPECT_EQ(form->PlaceText()->GetText(), "3");
        EXPECT_EQ(form->PlaceSuffixText()->GetText(), "rd");
        // The form offers both sums at once, whichever one the case goes on to take.
        EXPECT_EQ(form->EnoughText()->GetText(), "200 IS ENOUGH");
        EXPECT_EQ(form->AdButtonDiamondCountText()->GetText(), "400");
        // Entries are indexed from 0 by place, so index 2 is third.
        EXPECT_EQ(form->RankEntries()[2]->NameText()->GetText(), "Player");
        // The form must show the name the car carried on its billboard during the race, so the
        // expected text is read from the car itself.
        const auto* firstLoader =
            dynamic_cast<const CarNameBillboardLoader*>(ai[0]->GetComponent(CarNameBillboardLoader::UniqueId()));
        EXPECT_EQ(form->RankEntries()[0]->NameText()->GetText(), firstLoader->CarName());
        EXPECT_EQ(form->RankEntries()[0]->DiamondCountText()->GetText(), "+500");

        ASSERT_TRUE(TakeFinaleReward(race, c.withAd));
        ASSERT_TRUE(race.RunUntil(LevelReady, 1800));
        // 300 and 200 make 500 without the ad, 300 and 400 make 700 with it.
        EXPECT_EQ(race.Data().DiamondCount(), kDiamonds + c.diamonds);
        // Losing does not hold the player at the finale: the level goes from 5 to 6.
        EXPECT_EQ(race.Data().Level(), kFinale + 1);

        const auto finished = Reported(ReportEventName::EvaluationComplete);
        ASSERT_EQ(finished.size(), 1u);
        EXPECT_EQ(Parameter(finished[0], P::RaceType), RaceTypeReportName::FinaleRace);
        EXPECT_EQ(Parameter(finished[0], P::RaceCompleteStatus), RaceCompleteStatusName::Lose);
        EXPECT_EQ(Parameter(finished[0], P::LoseRaceRewardType), RaceLoseRewardTypeName::NoThanksReward)
            << "whether or not the ad was watched";
        // A lost race reports no winning reward type at all.
        EXPECT_EQ(Parameter(finished[0], P::WinningRaceRewardType), "<none>");
        EXPECT_EQ(Parameter(finished[0], P::FinalDiamondRewardCount), std::to_string(c.diamonds));
        EXPECT_EQ(Parameter(finished[0], P::FinalCoinRewardCount), "0");
        EXPECT_EQ(Reported(ReportEventName::RaceLose).size(), 1u);
        const auto adCloses = Reported(ReportEventName::CloseRewardAd);
        ASSERT_EQ(adCloses.size(), c.withAd ? 1u : 0u);
        if (c.withAd) {
            EXPECT_EQ(Parameter(adCloses[0], P::RewardAdLocate), "FailedFinish_FinalsLevelRwAd");
            EXPECT_EQ(Parameter(adCloses[0], P::WinningRaceLuckyWheelCoinMultiplier), "0");
        }
        // Catches errors from tasks that nobody awaited, which would not fail the test by
        // themselves.
        EXPECT_EQ(platform::UnobservedErrorCount(), 0);
    }
}

TEST(FinaleEvaluationTest, AWonFinalePaysFiveHundredAndThenMayShowAnInterstitial) {
    struct Case {
        const char* what;
        bool withAd;
        int minLevel;
        int diamonds;
        int interstitials;
    };
    // The finale is level 5. A minimum of 3 lets one interstitial play and a minimum of 6 blocks
    // it. In the last case the level would allow it, but the rewarded ad already watched rules it
    // out.
    for (const Case c : {Case{"plain", false, 3, 500, 1}, Case{"below the minimum level", false, kFinale + 1, 500, 0},
                         Case{"after the ad", true, 3, 1000, 0}}) {
        SCOPED_TRACE(c.what);
        PersistenceData save = SaveAtLevel(kFinale);
        save.diamond = kDiamonds;
        RaceFlowSession race(std::string("finale-win-") + std::to_string(c.minLevel) + (c.withAd ? "-ad" : ""), save);
        // Replaces the setting for this case; the null at the end of the loop body takes the
        // replacement away again.
        ServiceSettings::SetAdvertisement(AdSettingWithMinLevel(c.minLevel));
        // Past the interstitial's cool-down from the start.
        ASSERT_TRUE(race.RunUntil([] { return platform::Time::UnscaledTime() > 61.0; }, 60 * 70));
        ASSERT_TRUE(race.StartRace());
        CrossFinishLine(PlayerCar());
        ASSERT_TRUE(race.RunUntil([] { return FinaleRaceEvaluationSystem::Get() != nullptr; }, 10));
        // Sixty frames without a form show that a win really waits, where a loss would have gone
        // on.
        race.Frames(60);
        EXPECT_EQ(OpenFinaleForm(), nullptr) << "the winner is on the way down to the champion platform";
        // Fired by hand in place of the real landing, this ends the wait, and the form follows
        // within 120 frames.
        Framework::EventComponent()->Fire(nullptr, OnWinningCarLandChampionPlatformEventArgs::Create(PlayerCar()));
        ASSERT_TRUE(race.RunUntil([] { return OpenFinaleForm() != nullptr; }, 120));
        // Holds in all three cases, so where no interstitial plays below, the minimum level or the
        // watched ad is the reason and not the ad system's own readiness.
        ASSERT_TRUE(AdvertisementSystem::Get()->CanShowInterstitial());
        EXPECT_EQ(OpenFinaleForm()->RankEntries()[0]->NameText()->GetText(), "Player");
        EXPECT_EQ(OpenFinaleForm()->PlaceSuffixText()->GetText(), "st");

        ASSERT_TRUE(TakeFinaleReward(race, c.withAd));
        ASSERT_TRUE(race.RunUntil(LevelReady, 1800));
        // 300 and 500 make 800, and the doubled 1000 makes 1300.
        EXPECT_EQ(race.Data().DiamondCount(), kDiamonds + c.diamonds);
        // The analytics event and the ad system's own counter must agree, so an interstitial is
        // neither reported without playing nor played without a report.
        EXPECT_EQ(static_cast<int>(Reported(ReportEventName::PlayInterstitialAd).size()), c.interstitials);
        EXPECT_EQ(AdvertisementSystem::Get()->InterstitialAdPlayedCount(), c.interstitials);
        const auto finished = Reported(ReportEventName::EvaluationComplete);
        ASSERT_EQ(finished.size(), 1u);
        EXPECT_EQ(Parameter(finished[0], P::RaceCompleteStatus), RaceCompleteStatusName::Winning);
        EXPECT_EQ(Parameter(finished[0], P::WinningRaceRewardType), RaceWinningRewardTypeName::FinaleRaceReward)
            << "whether or not the ad was watched";
        EXPECT_EQ(Parameter(finished[0], P::WinningRaceLuckyWheelCoinMultiplier), "1");
        EXPECT_EQ(Parameter(finished[0], P::FinalDiamondRewardCount), std::to_string(c.diamonds));
        if (c.withAd) {
            const auto adCloses = Reported(ReportEventName::CloseRewardAd);
            ASSERT_EQ(adCloses.size(), 1u);
            EXPECT_EQ(Parameter(adCloses[0], P::RewardAdLocate), "VictoryFinish_FinalsLevelRwAd");
        }
        ServiceSettings::SetAdvertisement(nullptr);
        EXPECT_EQ(platform::UnobservedErrorCount(), 0);
    }
}

TEST(FinaleEvaluationTest, AWinnerThatNeverLandsHoldsTheResultOnlyForTheLandingWait) {
    RaceFlowSession race("finale-no-landing", SaveAtLevel(kFinale));
    ASSERT_TRUE(race.StartRace());
    CrossFinishLine(PlayerCar());
    // Taken right at the crossing, since the wait is measured from here.
    const double crossed = platform::Time::ElapsedTime();
    ASSERT_TRUE(race.RunUntil([] { return OpenFinaleForm() != nullptr; }, 60 * 15));
    // Read from the game's setting, so the test follows a change to the timeout. Half a second of
    // tolerance covers the frames needed to open the form.
    const float wait = Utility::SettingUtility::GameSetting()->LandingWaitTimeoutSeconds();
    EXPECT_NEAR(platform::Time::ElapsedTime() - crossed, wait, 0.5);
    ASSERT_TRUE(TakeFinaleReward(race, false));
    ASSERT_TRUE(race.RunUntil(LevelReady, 1800));
    EXPECT_EQ(race.Data().Level(), kFinale + 1);
    EXPECT_EQ(platform::UnobservedErrorCount(), 0);
}

TEST(FinaleEvaluationTest, AnEvaluationThatFailsOnTheWayIsLoggedAndStillMovesOn) {
    RaceFlowSession race("finale-error", SaveAtLevel(kFinale));
    ASSERT_TRUE(race.StartRace());
    // The result form is up already (left over, say): the evaluation's own open of it fails.
    UIUtility::OpenForm(FinaleRaceEvaluationForm::UniqueId());
    // The form must be open before anyone crosses the line, or the evaluation's own open would
    // succeed and nothing would fail.
    ASSERT_TRUE(race.RunUntil([] { return OpenFinaleForm() != nullptr; }, 60));
    // An AI car crosses first, so the player loses and no platform wait delays the failure.
    CarEntity* ai = RaceCarSystem::Get()->AllAiCars()[0];
    std::string logged;
    // Keeps the first error only, so later ones cannot hide the one that started it.
    auto previous = platform::Debug::SetSink([&logged](platform::LogType type, const std::string& message) {
        if (type == platform::LogType::Error && logged.empty()) logged = message;
    });
    CrossFinishLine(ai);
    race.Frames(2);
    CrossFinishLine(PlayerCar());
    // The result is stored and not asserted here, because a failed ASSERT returns at once and
    // would leave a sink that refers to the local string.
    const bool moved = race.RunUntil([] { return FinaleRaceEvaluationSystem::Get() == nullptr && LevelReady(); }, 1800);
    platform::Debug::SetSink(previous);
    ASSERT_TRUE(moved) << "the game waits on a dead result screen";
    // The text is the error for opening a form that is already open, so the logged failure is the
    // one provoked above.
    EXPECT_NE(logged.find("重复打开UI界面"), std::string::npos) << logged;
    EXPECT_EQ(race.Data().Level(), kFinale + 1) << "a finale always moves on";
    // The form left over from before the race has to be gone too, although the evaluation did not
    // open it.
    EXPECT_FALSE(UIUtility::IsFormOpened(FinaleRaceEvaluationForm::UniqueId()));
    EXPECT_EQ(platform::UnobservedErrorCount(), 0);
}

}  // namespace
