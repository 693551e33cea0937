/*
 * Drives the advertisement system against a simulated ad service, frame by frame, and checks
 * loading, showing, callbacks and the interstitial cool-down. The fixture puts settings, block
 * hook and simulated delays in place before it creates the system; InitAsync then starts the
 * loading. A test chooses how the next ad ends, shows it and runs frames until the outcome
 * arrives. Calls to the block hook are recorded in order, so a test can check both their sequence
 * and the final state. Waiting costs simulated time only, at sixty frames a second.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ServicesTestSupport.h"
#include "game/services/ServiceSettings.h"
#include "game/services/ads/AdvertisementSystem.h"
#include "platform/engine/Time.h"
#include "platform/services/LocalServices.h"

using namespace game;
using platform::AdEnding;
using platform::AdKind;

namespace {

// Gives each platform and ad kind its own unit name, so a test can tell which one was requested.
// Cool-down, minimum level and time-out are left out, so tests that wait 60 seconds rely on the
// values the setting has without them.
std::shared_ptr<Setting::AdvertisementSetting> MakeSetting(bool resetCoolDownOnReward = true) {
    auto setting = std::make_shared<Setting::AdvertisementSetting>();
    setting->Deserialize({{"key", "local-sdk-key"},
                          {"androidInterstitialKey", "android-inter"},
                          {"androidRewardKey", "android-reward"},
                          {"androidBannerKey", "android-banner"},
                          {"iosInterstitialKey", "ios-inter"},
                          {"iosRewardKey", "ios-reward"},
                          {"iosBannerKey", "ios-banner"},
                          {"successRewardAdResetInterstitialAdCoolDown", resetCoolDownOnReward}},
                         "Setting/AdvertisementSetting.asset");
    return setting;
}

class AdvertisementSystemTest : public test::ServicesFixture {
protected:
    void SetUp() override {
        // The base set-up comes first because Ads() below goes through the current local services.
        ServicesFixture::SetUp();
        ServiceSettings::SetAdvertisement(MakeSetting());
        // The hook is static and captures this fixture, so TearDown has to clear it before the
        // fixture is destroyed.
        AdvertisementSystem::blackFormEnableBlockHook = [this](bool on) { blocks.push_back(on); };
        // With these delays an ad opens after 0.1 seconds and plays for 1 second, so a show is
        // over about 1.1 seconds, or 66 frames, after the request.
        Ads().simulation.initDelaySeconds = 0.5;
        Ads().simulation.fillDelaySeconds = 1.0;
        Ads().simulation.showDelaySeconds = 0.1;
        Ads().simulation.watchSeconds = 1.0;
        system = SystemBase::Create<AdvertisementSystem>();
    }
    void TearDown() override {
        // One test stops the game by setting the scale to 0; the scale is global and would stay
        // that way for the next one.
        platform::Time::SetTimeScale(1.0f);
        AdvertisementSystem::blackFormEnableBlockHook = nullptr;
        ServiceSettings::SetAdvertisement(nullptr);
        ServicesFixture::TearDown();
    }

    platform::AdMediationService& Ads() { return platform::LocalServices::Current()->Ads(); }

    void Init() {
        auto task = system->InitAsync();
        ASSERT_TRUE(task.IsCompleted());  // start-up does not wait for the service
        EXPECT_EQ(task.GetResult(), nullptr);
    }
    ::testing::AssertionResult RunUntil(const std::function<bool()>& done, int maxFrames = 20000) {
        // The condition is checked before each frame and once more after the last, so one that
        // already holds costs no frame and one met in the final frame still counts.
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return ::testing::AssertionSuccess();
            engine.RunFrame();
        }
        if (done()) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "still waiting after " << maxFrames << " frames (the ad service "
                                             << (system->CanShowReward() ? "has" : "has no") << " rewarded ad ready)";
    }
    void InitAndLoad() {
        Init();
        // Both kinds must be ready, since they load separately. A failure here leaves only this
        // helper and not the calling test.
        ASSERT_TRUE(RunUntil([&] { return system->CanShowReward() && Ads().IsInterstitialReady("android-inter"); }));
    }
    // Runs until the unscaled clock reaches `seconds` since start.
    void RunToTime(double seconds) {
        // The small slack absorbs rounding in the summed frame times, which could otherwise cost
        // one extra frame at an exact limit such as 60.0.
        RunUntil([&] { return platform::Time::UnscaledTime() >= seconds - 1e-4; }, 100000);
    }

    std::shared_ptr<AdvertisementSystem> system;
    std::vector<bool> blocks;
};

TEST_F(AdvertisementSystemTest, AdsLoadAboutTwoSecondsAfterTheServiceIsReadyEvenWithTheGameStopped) {
    engine.RunFrames(10);  // loaders do not exist before InitAsync
    Init();
    EXPECT_EQ(Ads().SdkKey(), "local-sdk-key");
    platform::Time::SetTimeScale(0.0f);  // a hint holds the game
    RunUntil([&] { return Ads().IsInitialized(); });
    // Unscaled time goes on while the time scale is 0, so the delay can be measured even though
    // the game stands still.
    const double readyAt = platform::Time::UnscaledTime();
    RunUntil([&] { return Ads().LoadRequestCount(AdKind::Rewarded) > 0; });
    EXPECT_NEAR(platform::Time::UnscaledTime() - readyAt, 2.0, 0.05);
    // The interstitial and the banner are requested along with the rewarded ad, so by now each has
    // been asked for once.
    EXPECT_EQ(Ads().LoadRequestCount(AdKind::Interstitial), 1);
    EXPECT_EQ(Ads().BannerCreateCount(), 1);
    RunUntil([&] { return system->CanShowReward(); });
    EXPECT_TRUE(Ads().IsInterstitialReady("android-inter"));
    EXPECT_TRUE(Ads().IsBannerShown());
    EXPECT_EQ(Ads().BannerUnit(), "android-banner");
    EXPECT_EQ(Ads().BannerPlace(), platform::BannerPosition::BottomCenter);
}

TEST_F(AdvertisementSystemTest, FailingLoadsBackOffDoubling) {
    Ads().simulation.failLoads = true;
    // Without a fill delay a failure arrives almost at once, which leaves the back-off as
    // practically the whole gap between two requests.
    Ads().simulation.fillDelaySeconds = 0.0;
    Init();
    std::vector<double> loadTimes;
    int seen = 0;
    RunUntil([&] {
        // Notes the time whenever the request count rises. Five requests give four gaps, of about
        // 4, 8, 16 and 32 seconds.
        if (Ads().LoadRequestCount(AdKind::Rewarded) > seen) {
            seen = Ads().LoadRequestCount(AdKind::Rewarded);
            loadTimes.push_back(platform::Time::UnscaledTime());
        }
        return loadTimes.size() == 5;
    });
    ASSERT_EQ(loadTimes.size(), 5u);
    const double frame = 1.0 / 60.0;
    for (std::size_t i = 1; i < loadTimes.size(); ++i) {
        // 2^(n+1) seconds plus the frame the failure takes to arrive and the frame after the count-down.
        const double expected = std::pow(2.0, static_cast<double>(i + 1));
        EXPECT_NEAR(loadTimes[i] - loadTimes[i - 1], expected, 3 * frame) << "retry " << i;
    }
    // The fifth request has only just gone out, so four failures are counted so far.
    EXPECT_EQ(system->RewardAdLoader()->RetryTimes(), 4);
}

TEST_F(AdvertisementSystemTest, RewardedCallbackIsCalledOnceWithTheOutcome) {
    struct Case {
        const char* what;
        AdEnding ending;
        bool hiddenBeforeReward;
        bool failShows;
        bool expected;
    };
    InitAndLoad();
    // The third case fixes the order rule: a reward that arrives after the ad was closed no longer
    // counts, even though the ad was watched to the end.
    for (const Case c : {Case{"watched to the end", AdEnding::WatchToEnd, false, false, true},
                         Case{"closed early", AdEnding::CloseEarly, false, false, false},
                         Case{"closed before the reward arrived", AdEnding::WatchToEnd, true, false, false},
                         Case{"failed to display", AdEnding::WatchToEnd, false, true, false}}) {
        SCOPED_TRACE(c.what);
        Ads().simulation.ending = c.ending;
        Ads().simulation.hiddenBeforeReward = c.hiddenBeforeReward;
        Ads().simulation.failShows = c.failShows;
        // The previous case used up its ad, so each case first waits for the next one to load.
        ASSERT_TRUE(RunUntil([&] { return system->CanShowReward(); }));
        blocks.clear();
        std::vector<bool> outcomes;
        system->ShowReward([&](bool paidOut) { outcomes.push_back(paidOut); });
        // No frame has run since the request, so the block must go up inside ShowReward itself.
        EXPECT_EQ(blocks, std::vector<bool>{true});
        // Two seconds are longer than the whole ad takes, so a second callback would also turn up
        // in the list and fail the comparison.
        engine.RunFrames(120);
        EXPECT_EQ(outcomes, std::vector<bool>{c.expected});
        ASSERT_FALSE(blocks.empty());
        EXPECT_FALSE(blocks.back());
        // The next rewarded ad is already on its way.
        EXPECT_TRUE(system->RewardAdLoader()->NeedToLoad() || system->CanShowReward());
    }
}

TEST_F(AdvertisementSystemTest, RefusedShowsDropTheirCallbackAndAwaitablesEndAtOnce) {
    Init();  // nothing loaded yet
    bool called = false;
    system->ShowReward([&](bool) { called = true; });
    system->ShowInterstitial([&] { called = true; });
    engine.RunFrames(10);
    EXPECT_FALSE(called);
    // Each refused show switches the block off, although it was never switched on, so two calls
    // leave two entries.
    EXPECT_EQ(blocks, (std::vector<bool>{false, false}));
    // The awaitable versions cannot just drop the caller, who would wait for good; they complete
    // at once, and the rewarded one reports false.
    auto reward = system->ShowRewardAsync();
    auto interstitial = system->ShowInterstitialAsync();
    ASSERT_TRUE(reward.IsCompleted());
    EXPECT_FALSE(reward.GetResult());
    EXPECT_TRUE(interstitial.IsCompleted());
}

TEST_F(AdvertisementSystemTest, SecondShowWhileAnAdPlaysLeavesTheFirstOneAlone) {
    InitAndLoad();
    Ads().simulation.ending = AdEnding::Manual;
    std::vector<bool> outcomes;
    std::vector<bool> secondOutcomes;
    system->ShowReward([&](bool paidOut) { outcomes.push_back(paidOut); });
    engine.RunFrames(10);
    ASSERT_TRUE(Ads().IsShowing());
    // Refused at once, also when the service has the next ad ready already.
    RunUntil([&] { return system->CanShowReward(); });
    ASSERT_TRUE(system->CanShowReward());
    system->ShowReward([&](bool paidOut) { secondOutcomes.push_back(paidOut); });
    // While another ad plays, the refused caller is told false, unlike a show with nothing loaded,
    // where the callback is dropped.
    EXPECT_EQ(secondOutcomes, std::vector<bool>{false});
    // The refusal does not touch the block either: switching it off would uncover the game under
    // the first ad.
    EXPECT_EQ(blocks, std::vector<bool>{true});
    EXPECT_EQ(Ads().ShowCount(AdKind::Rewarded), 1);
    Ads().WatchToEnd();
    engine.RunFrames(2);
    EXPECT_EQ(outcomes, std::vector<bool>{true});
    EXPECT_EQ(secondOutcomes, std::vector<bool>{false}) << "called once";
}

TEST_F(AdvertisementSystemTest, RewardedShowThatFailsDuringAnInterstitialKeepsTheBlockUp) {
    InitAndLoad();
    // An interstitial is refused during the first minute, so the clock has to pass it first.
    RunToTime(60.0);
    Ads().simulation.ending = AdEnding::Manual;
    bool interstitialDone = false;
    system->ShowInterstitial([&] { interstitialDone = true; });
    engine.RunFrames(10);
    ASSERT_TRUE(Ads().IsShowing());
    ASSERT_TRUE(system->CanShowReward());
    std::vector<bool> outcomes;
    system->ShowReward([&](bool paidOut) { outcomes.push_back(paidOut); });
    engine.RunFrames(2);
    EXPECT_EQ(outcomes, std::vector<bool>{false});  // the service shows one ad at a time
    // The failed rewarded show has ended, but the interstitial is still open, so the block has to
    // stay until that one closes.
    EXPECT_TRUE(blocks.back());
    Ads().CloseEarly();
    engine.RunFrame();
    EXPECT_TRUE(interstitialDone);
    EXPECT_FALSE(blocks.back());
}

TEST_F(AdvertisementSystemTest, InterstitialCoolDownCountsFromStartAndFromTheLastAd) {
    InitAndLoad();
    // Ready, but not within the first minute after the application started.
    RunToTime(59.9);
    EXPECT_TRUE(Ads().IsInterstitialReady("android-inter"));
    EXPECT_FALSE(system->CanShowInterstitial());
    RunToTime(60.0);
    EXPECT_GE(platform::Time::FrameCount(), 3600);
    EXPECT_TRUE(system->CanShowInterstitial());

    auto shown = system->ShowInterstitialAsync();
    EXPECT_FALSE(shown.IsCompleted());
    ASSERT_TRUE(RunUntil([&] { return shown.IsCompleted(); }, 600));
    EXPECT_EQ(system->InterstitialAdPlayedCount(), 1);
    // The cool-down is counted from the close of the ad, not from the moment it was requested.
    const double closedAt = system->LastInterstitialShownTime();
    EXPECT_NEAR(closedAt, platform::Time::UnscaledTime(), 0.02);
    RunToTime(closedAt + 59.0);
    // The next ad has loaded again by now, so the refusal that follows can come only from the
    // cool-down.
    EXPECT_TRUE(Ads().IsInterstitialReady("android-inter"));
    EXPECT_FALSE(system->CanShowInterstitial());
    RunToTime(closedAt + 60.0);
    EXPECT_TRUE(system->CanShowInterstitial());
}

TEST_F(AdvertisementSystemTest, WithoutALoadedAssetTheRulesAreLevelThreeAndOncePerMinute) {
    ServiceSettings::SetAdvertisement(nullptr);
    const Setting::AdvertisementSetting& setting = ServiceSettings::Advertisement();
    // The evaluations show interstitials from this level on.
    EXPECT_EQ(setting.InterstitialAdCanPlayMinLevel(), 3);
    EXPECT_EQ(setting.InterstitialAdCoolDownSeconds(), 60.0f);
    EXPECT_TRUE(setting.SuccessRewardAdResetInterstitialAdCoolDown());
}

TEST_F(AdvertisementSystemTest, PaidOutRewardRestartsTheCoolDownOnlyWithTheSetting) {
    for (bool reset : {true, false}) {
        SCOPED_TRACE(reset ? "reset on" : "reset off");
        // The setting is replaced while the system is running, so the second pass also proves that
        // the flag is read when a reward is paid out and not once at creation.
        ServiceSettings::SetAdvertisement(MakeSetting(reset));
        // The loaders exist from the first pass on, so the second one continues with the same
        // running system.
        if (!system->RewardAdLoader()) InitAndLoad();
        // Waiting from the current time clears any cool-down the previous pass may have left.
        RunToTime(platform::Time::UnscaledTime() + 61.0);
        ASSERT_TRUE(system->CanShowInterstitial());
        ASSERT_TRUE(system->CanShowReward());
        Ads().simulation.ending = AdEnding::WatchToEnd;
        bool paid = false;
        system->ShowReward([&](bool p) { paid = p; });
        ASSERT_TRUE(RunUntil([&] { return paid; }, 600));
        ASSERT_TRUE(RunUntil([&] { return system->CanShowReward(); }));
        // No interstitial was shown, so the loaded one is still there and the answer depends on
        // the cool-down alone.
        EXPECT_EQ(system->CanShowInterstitial(), !reset);
    }
}

TEST_F(AdvertisementSystemTest, InterstitialAwaitEndsEvenWhenTheAdFailsToDisplay) {
    InitAndLoad();
    RunToTime(60.0);
    ASSERT_TRUE(system->CanShowInterstitial());
    Ads().simulation.failShows = true;
    blocks.clear();
    auto shown = system->ShowInterstitialAsync();
    // The await has to end on a failed display as well, or the game would wait at this point for
    // good.
    ASSERT_TRUE(RunUntil([&] { return shown.IsCompleted(); }, 60));
    EXPECT_EQ(blocks, (std::vector<bool>{true, false}));
    // A failed display is no play: no count, no cool-down, and a retry with the longer back-off.
    EXPECT_EQ(system->InterstitialAdPlayedCount(), 0);
    EXPECT_EQ(system->LastInterstitialShownTime(), 0.0f);
    EXPECT_EQ(system->InterstitialAdLoader()->RetryTimes(), 1);
    // The first failure sets 2^(1+1) = 4 seconds, the same rule as for failed loads, and the
    // count-down has barely begun.
    EXPECT_NEAR(system->InterstitialAdLoader()->NextLoadCountDown(), 4.0f, 0.05f);
}

TEST_F(AdvertisementSystemTest, InterstitialWithoutCallbackStillEndsCleanly) {
    InitAndLoad();
    RunToTime(60.0);
    system->ShowInterstitial(nullptr);  // the restart shows one without a callback
    // There is no callback to wait for, so the play count serves as the sign that the ad has
    // ended.
    ASSERT_TRUE(RunUntil([&] { return system->InterstitialAdPlayedCount() == 1; }, 600));
    EXPECT_FALSE(blocks.back());
}

}  // namespace

TEST_F(AdvertisementSystemTest, AnAdTheServiceNeverEndsIsGivenUpAfterTheTimeOutAsNotWatched) {
    InitAndLoad();
    RunToTime(61.0);  // past the interstitial cool-down too
    Ads().simulation.ending = AdEnding::Manual;
    const double timeout = ServiceSettings::Advertisement().ShowAdTimeoutSeconds();
    ASSERT_EQ(timeout, 60.0);

    std::vector<bool> outcomes;
    const double start = platform::Time::RealtimeSinceStartup();
    system->ShowReward([&](bool paidOut) { outcomes.push_back(paidOut); });
    // Drops the entry for the block going up, so that the single false expected below is the one
    // from the time-out.
    blocks.clear();
    // Sixty seconds at sixty frames a second are 3600 frames; ten more leave room for the frame in
    // which the time-out is noticed.
    ASSERT_TRUE(RunUntil([&] { return !outcomes.empty(); }, static_cast<int>(timeout * 60.0) + 10));
    EXPECT_NEAR(platform::Time::RealtimeSinceStartup() - start, timeout, 0.05);
    EXPECT_EQ(outcomes, std::vector<bool>{false});
    EXPECT_EQ(blocks, std::vector<bool>{false}) << "the block goes with it";
    EXPECT_FALSE(system->IsShowingAd());
    // The service still holds the ad open. Ending it now must not reach the caller a second time,
    // and it frees the service for the interstitial below.
    Ads().WatchToEnd();  // the service remembers it late
    engine.RunFrames(5);
    EXPECT_EQ(outcomes, std::vector<bool>{false}) << "called once";

    int interstitialCalls = 0;
    ASSERT_TRUE(RunUntil([&] { return system->CanShowInterstitial(); }));
    system->ShowInterstitial([&] { ++interstitialCalls; });
    // The manual ending still applies, so the interstitial also runs into the time-out, and its
    // callback comes from there.
    RunUntil([&] { return interstitialCalls > 0; }, static_cast<int>(timeout * 60.0) + 10);
    Ads().CloseEarly();
    engine.RunFrames(5);
    // The late close after the time-out must not add a second call.
    EXPECT_EQ(interstitialCalls, 1);
    EXPECT_FALSE(blocks.back());
}
