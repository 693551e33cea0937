#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/PlayerLoop.h"
#include "platform/engine/Time.h"
#include "platform/runtime/Engine.h"
#include "platform/services/LocalServices.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/Waits.h"

using namespace platform;

namespace {

class LocalServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's own name is part of the path, so two tests in one run do not share an
        // analytics file.
        dataDir = std::filesystem::temp_directory_path() /
                  ("rollout-services-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Events are appended to the file, so lines left by an earlier run would upset the exact
        // line counts checked below.
        std::filesystem::remove_all(dataDir);
        Application::SetPersistentDataPath(dataDir.string());
        // GoogleTest runs SetUp and the test body on the same thread, which is therefore the one
        // that steps the engine.
        mainThread = std::this_thread::get_id();
    }
    void TearDown() override { std::filesystem::remove_all(dataDir); }

    // Asks for the current services at each call and dereferences the result unchecked, so an
    // engine must be alive; the fixture's member sees to that.
    LocalServices& Services() { return *LocalServices::Current(); }

    // Where and when a callback ran.
    struct Delivery {
        // Stays -1 until the callback runs, which is how the tests tell "not yet" from a real
        // frame number.
        std::int64_t frame = -1;
        bool onMainThread = false;
        bool beforeAsyncRunner = false;
    };
    // The callback holds a reference to the Delivery, so that object must outlive the frame in
    // which the callback runs. A second run would overwrite the first.
    std::function<void()> Recorder(Delivery& d) {
        return [this, &d] {
            d.frame = Time::FrameCount();
            d.onMainThread = std::this_thread::get_id() == mainThread;
            // Means something only after TrackAsyncPhase; without its hooks the flag stays false
            // and this is true wherever the callback runs.
            d.beforeAsyncRunner = !asyncPhaseRan;
        };
    }
    // Marks when this frame's async phase has run, to place the service drain in the frame.
    void TrackAsyncPhase() {
        // The flag is still true from the frame before until this hook clears it, so a callback
        // sees false only if it runs after this hook and before the async phase's hook.
        engine.Loop().AddHook(LoopPhase::Input, -1, [this] { asyncPhaseRan = false; });
        engine.Loop().AddHook(LoopPhase::AsyncRunner, -1, [this] { asyncPhaseRan = true; });
    }

    // A missing file gives an empty list, and a malformed line throws out of parse and fails the
    // test. The ordered JSON type keeps the keys as they stand in the file, which the order checks
    // rely on.
    std::vector<nlohmann::ordered_json> ReadLines() {
        std::vector<nlohmann::ordered_json> lines;
        std::ifstream file(dataDir / "analytics.jsonl");
        std::string line;
        while (std::getline(file, line))
            lines.push_back(nlohmann::ordered_json::parse(line));
        return lines;
    }

    Engine engine;
    std::filesystem::path dataDir;
    std::thread::id mainThread;
    bool asyncPhaseRan = false;
};

TEST_F(LocalServicesTest, CallbacksArriveInTheInputPhaseOfTheNextFrameOnTheMainThread) {
    TrackAsyncPhase();
    // Leaves asyncPhaseRan true, so a callback delivered ahead of the next frame's Input hook
    // would be caught.
    engine.RunFrame();
    Delivery posted, fromWorker, delayed;
    Services().Callbacks().Post(Recorder(posted));
    std::thread worker([&] { Services().Callbacks().Post(Recorder(fromWorker)); });
    // Joining first makes sure the worker's post is queued before the next frame, so its frame
    // number is predictable.
    worker.join();
    Services().Callbacks().PostAfter(0.5, Recorder(delayed));
    const std::int64_t frame = Time::FrameCount();
    EXPECT_EQ(posted.frame, -1);  // never inside the posting call
    engine.RunFrame();
    for (const Delivery* d : {&posted, &fromWorker}) {
        EXPECT_EQ(d->frame, frame + 1);
        EXPECT_TRUE(d->onMainThread);
        EXPECT_TRUE(d->beforeAsyncRunner);
    }
    // One frame has run since the post; 28 more make 29, or about 0.483 s, still short of 0.5 s.
    engine.RunFrames(28);
    EXPECT_EQ(delayed.frame, -1);
    engine.RunFrame();  // 30 frames of 1/60 s make 0.5 s
    EXPECT_EQ(delayed.frame, frame + 30);
}

TEST_F(LocalServicesTest, CallbackPostedWhileDrainingWaitsForTheNextFrame) {
    engine.RunFrame();
    Delivery inner;
    std::int64_t outerFrame = -1;
    // The inner post happens while the queue is being drained. If it ran in the same drain, a
    // callback that reposts itself could hold up the frame for good.
    Services().Callbacks().Post([&] {
        outerFrame = Time::FrameCount();
        Services().Callbacks().Post(Recorder(inner));
    });
    engine.RunFrame();
    EXPECT_EQ(inner.frame, -1);
    engine.RunFrame();
    EXPECT_EQ(inner.frame, outerFrame + 1);
}

TEST_F(LocalServicesTest, SocialServiceReportsInitialisedAfterItsFrames) {
    struct Case {
        int frames;
        int expectedFrames;  // -1: never
    };
    // Zero behaves like one, since the report comes no earlier than the frame after Init. For 3,
    // the loop finds nothing at i = 1 and 2, then sets seen to 3 and stops; for -1 it runs all ten
    // frames and seen stays -1.
    for (const Case c : {Case{1, 1}, Case{3, 3}, Case{0, 1}, Case{-1, -1}}) {
        // Each case gets a fresh engine, so no initialised state carries over. The services are
        // fetched after it is built, and it is this engine, not the fixture's, that is stepped.
        Engine local;
        SocialService& social = LocalServices::Current()->Social();
        social.SetInitFrames(c.frames);
        local.RunFrame();
        social.Init();
        int seen = -1;
        for (int i = 1; i <= 10 && seen < 0; ++i) {
            local.RunFrame();
            if (social.IsInitialized()) seen = i;
        }
        EXPECT_EQ(seen, c.expectedFrames) << "frames " << c.frames;
    }
}

TEST_F(LocalServicesTest, LaunchStyleWaitLeavesTheLoopInTheFrameTheSocialServiceReports) {
    engine.RunFrame();
    Services().Social().SetInitFrames(2);
    Services().Social().Init();
    std::int64_t resumedFrame = -1;
    struct Flow {
        // The coroutine keeps both parameters as references across its suspensions, so the service
        // and the frame variable must outlive it.
        static Task<> WaitForSocial(SocialService& social, std::int64_t& resumed) {
            while (!social.IsInitialized())
                co_await Yield();
            resumed = Time::FrameCount();
        }
    };
    const std::int64_t start = Time::FrameCount();
    Flow::WaitForSocial(Services().Social(), resumedFrame).Forget();
    // One frame more than needed, so a late resume shows up as a wrong frame number instead of -1.
    engine.RunFrames(3);
    // The service reports in frame start + 2, and the waiting loop must notice it in that same
    // frame; a report made after the async phase would give start + 3.
    EXPECT_EQ(resumedFrame, start + 2);
}

TEST_F(LocalServicesTest, AnalyticsServicesAppendOneJsonLinePerEventAndKeepThem) {
    Services().FirstAttribution().Init("secret-dev-key", Application::Identifier());
    Services().FirstAttribution().Start();
    Services().Social().Init();
    // The social service reports only in a later frame, and its event below is expected to carry
    // started = true.
    engine.RunFrame();
    Services().SecondAttribution().Start({"secret-token", SecondAttributionService::Environment::Production,
                                          SecondAttributionService::LogLevel::Suppress});
    // The keys are deliberately out of alphabetical order, so sorting would show up as Empty,
    // Level, Quote. The quotes and non-ASCII bytes test escaping, and the empty value must not be
    // dropped.
    const AnalyticsParameters params{{"Level", "3"}, {"Quote", "say \"hi\" \xE4\xBD\xA0"}, {"Empty", ""}};
    Services().FirstAttribution().SendEvent("qox_pub_Progress_Start", params);
    Services().Social().LogEvent("qox_pub_Progress_Start", std::nullopt, params);
    SecondAttributionService::Event event("tk_start");
    for (const auto& [k, v] : params)
        event.AddCallbackParameter(k, v);
    Services().SecondAttribution().TrackEvent(event);

    // No frame runs between sending and reading, so the lines must reach the file within the
    // sending calls.
    auto lines = ReadLines();
    // Stops here on a wrong count, because the loop below indexes three lines.
    ASSERT_EQ(lines.size(), 3u);
    const std::vector<std::pair<std::string, std::string>> expected{
        {"attribution", "qox_pub_Progress_Start"}, {"social", "qox_pub_Progress_Start"}, {"attribution2", "tk_start"}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(lines[i]["service"], expected[i].first);
        EXPECT_EQ(lines[i]["event"], expected[i].second);
        EXPECT_EQ(lines[i]["started"], true);
        // Parameters keep their order.
        std::vector<std::string> keys;
        for (auto it = lines[i]["parameters"].begin(); it != lines[i]["parameters"].end(); ++it)
            keys.push_back(it.key());
        EXPECT_EQ(keys, (std::vector<std::string>{"Level", "Quote", "Empty"}));
        EXPECT_EQ(lines[i]["parameters"]["Quote"], "say \"hi\" \xE4\xBD\xA0");
    }
    // The same events are also kept in memory, grouped by service name.
    ASSERT_EQ(Services().Analytics().RecordsOf("attribution2").size(), 1u);
    EXPECT_EQ(Services().Analytics().RecordsOf("attribution2")[0].parameters, params);
    EXPECT_EQ(Services().FirstAttribution().DevKey(), "secret-dev-key");
    EXPECT_EQ(Services().SecondAttribution().StartConfig().appToken, "secret-token");
}

TEST_F(LocalServicesTest, EventBeforeStartIsKeptAndFlagged) {
    // Neither Init nor Start has been called; the event is still written, and only its started
    // field tells the difference.
    Services().FirstAttribution().SendEvent("early", {});
    auto lines = ReadLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["started"], false);
}

TEST_F(LocalServicesTest, AnalyticsLogWritesTheKeyOrderAsGiven) {
    AnalyticsRecord r{"attribution", "e", {{"b", "1"}, {"a", "2"}}, true, 7};
    // Comparing the whole string pins the order of the outer keys too: frame and started come
    // before parameters, although the record lists them last.
    EXPECT_EQ(AnalyticsLog::ToJsonLine(r),
              R"({"service":"attribution","event":"e","frame":7,"started":true,"parameters":{"b":"1","a":"2"}})");
}

// --- ad mediation ---

class AdMediationTest : public LocalServicesTest {
protected:
    // The two lists grow together, so frames[i] is the frame in which entries[i] arrived.
    struct Journal {
        std::vector<std::string> entries;
        std::vector<std::int64_t> frames;
        void Add(std::string e) {
            entries.push_back(std::move(e));
            frames.push_back(Time::FrameCount());
        }
    };

    void SetUp() override {
        LocalServicesTest::SetUp();
        AdMediationService& ads = Ads();
        // At 1/60 s a frame these delays come to 30 frames for initialising, 60 for a fill and 6
        // for a show; the frame counts in the tests below depend on them.
        ads.simulation.initDelaySeconds = 0.5;
        ads.simulation.fillDelaySeconds = 1.0;
        ads.simulation.showDelaySeconds = 0.1;
        ads.OnSdkInitialized.Add([this](const AdSdkConfiguration&) { journal.Add("initialised"); });
        ads.OnRewardedAdLoaded.Add([this](const std::string& u) { journal.Add("rewarded loaded " + u); });
        ads.OnRewardedAdLoadFailed.Add(
            [this](const std::string& u, const AdError&) { journal.Add("rewarded failed " + u); });
        ads.OnRewardedAdDisplayed.Add([this](const std::string&) { journal.Add("rewarded displayed"); });
        ads.OnRewardedAdFailedToDisplay.Add(
            [this](const std::string&, const AdError&) { journal.Add("rewarded display failed"); });
        ads.OnRewardedAdReceivedReward.Add([this](const std::string&, const AdReward&) { journal.Add("reward"); });
        ads.OnRewardedAdHidden.Add([this](const std::string&) { journal.Add("rewarded hidden"); });
        ads.OnRewardedAdClicked.Add([this](const std::string&) { journal.Add("clicked"); });
        ads.OnInterstitialLoaded.Add([this](const std::string&) { journal.Add("interstitial loaded"); });
        ads.OnInterstitialDisplayed.Add([this](const std::string&) { journal.Add("interstitial displayed"); });
        ads.OnInterstitialHidden.Add([this](const std::string&) { journal.Add("interstitial hidden"); });
        ads.OnBannerAdLoaded.Add([this](const std::string& u) { journal.Add("banner loaded " + u); });
    }
    AdMediationService& Ads() { return Services().Ads(); }
    // Runs exactly the 30 frames of the initialising delay, then empties the journal so that a
    // test sees only its own events.
    void InitAndRun() {
        Ads().SetSdkKey("sdk-key");
        Ads().InitializeSdk();
        engine.RunFrames(30);
        ASSERT_TRUE(Ads().IsInitialized());
        journal = {};
    }
    // Needs an initialised SDK and failLoads off. It also drops the "rewarded loaded" entry,
    // leaving the journal to the show that follows.
    void LoadRewarded() {
        Ads().LoadRewardedAd("reward-unit");
        engine.RunFrames(60);
        ASSERT_TRUE(Ads().IsRewardedAdReady("reward-unit"));
        journal = {};
    }
    Journal journal;
};

TEST_F(AdMediationTest, InitialisesAndFillsAfterTheSimulatedDelays) {
    Ads().SetSdkKey("sdk-key");
    Ads().InitializeSdk();
    EXPECT_FALSE(Ads().IsInitialized());  // never reported inside the call
    const std::int64_t start = Time::FrameCount();
    engine.RunFrames(30);
    ASSERT_EQ(journal.entries, std::vector<std::string>{"initialised"});
    EXPECT_EQ(journal.frames[0], start + 30);
    Ads().LoadRewardedAd("reward-unit");
    Ads().CreateBanner("banner-unit", BannerPosition::BottomCenter);
    EXPECT_FALSE(Ads().IsRewardedAdReady("reward-unit"));
    // 59 frames fall just short of the one-second fill; the 60th completes it.
    engine.RunFrames(59);
    EXPECT_FALSE(Ads().IsRewardedAdReady("reward-unit"));
    engine.RunFrame();
    EXPECT_TRUE(Ads().IsRewardedAdReady("reward-unit"));
    EXPECT_FALSE(Ads().IsRewardedAdReady("other-unit"));
    // Both loads fall due in the same frame and are reported in the order they were requested.
    EXPECT_EQ(journal.entries,
              (std::vector<std::string>{"initialised", "rewarded loaded reward-unit", "banner loaded banner-unit"}));
    Ads().ShowBanner("banner-unit");
    EXPECT_TRUE(Ads().IsBannerShown());
    EXPECT_EQ(Ads().BannerPlace(), BannerPosition::BottomCenter);
}

TEST_F(AdMediationTest, LoadsFailWhenToldToOrBeforeInitialisation) {
    Ads().LoadRewardedAd("reward-unit");
    engine.RunFrames(60);
    EXPECT_EQ(journal.entries, std::vector<std::string>{"rewarded failed reward-unit"});
    InitAndRun();
    Ads().simulation.failLoads = true;
    Ads().LoadRewardedAd("reward-unit");
    engine.RunFrames(60);
    // InitAndRun emptied the journal, so this single entry is the second failure, not the one from
    // before initialisation.
    EXPECT_EQ(journal.entries, std::vector<std::string>{"rewarded failed reward-unit"});
    EXPECT_FALSE(Ads().IsRewardedAdReady("reward-unit"));
}

TEST_F(AdMediationTest, RewardedAdEndings) {
    struct Case {
        const char* name;
        AdEnding ending;
        bool hiddenBeforeReward;
        bool failShows;
        bool viaHook;  // Manual ending finished by the test hook
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases{
        {"auto watched",
         AdEnding::WatchToEnd,
         false,
         false,
         false,
         {"rewarded displayed", "reward", "rewarded hidden"}},
        {"auto closed early", AdEnding::CloseEarly, false, false, false, {"rewarded displayed", "rewarded hidden"}},
        {"hidden before reward",
         AdEnding::WatchToEnd,
         true,
         false,
         false,
         {"rewarded displayed", "rewarded hidden", "reward"}},
        {"display fails", AdEnding::WatchToEnd, false, true, false, {"rewarded display failed"}},
        {"hook watched",
         AdEnding::Manual,
         false,
         false,
         true,
         {"rewarded displayed", "clicked", "reward", "rewarded hidden"}},
        {"hook closed early", AdEnding::Manual, false, false, false, {"rewarded displayed", "rewarded hidden"}},
    };
    InitAndRun();
    // The cases share one engine, so each sets all three simulation fields afresh; otherwise
    // failShows, for one, would leak into the next case. Each also loads a new ad, because showing
    // uses up the old one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ads().simulation.ending = c.ending;
        Ads().simulation.hiddenBeforeReward = c.hiddenBeforeReward;
        Ads().simulation.failShows = c.failShows;
        LoadRewarded();
        Ads().ShowRewardedAd("reward-unit");
        EXPECT_FALSE(Ads().IsRewardedAdReady("reward-unit"));  // an ad is shown once
        // Six frames cover the 0.1 s show delay, so a manual ad is on screen by the check below.
        engine.RunFrames(6);
        if (c.ending == AdEnding::Manual) {
            ASSERT_TRUE(Ads().IsShowing());
            engine.RunFrames(600);  // a manual ad stays on screen
            ASSERT_TRUE(Ads().IsShowing());
            // Read only for manual endings: true clicks and then watches to the end, false closes
            // early and so earns no reward.
            if (c.viaHook) {
                Ads().ClickAd();
                Ads().WatchToEnd();
            } else {
                Ads().CloseEarly();
            }
        }
        // Just over a second of frames, for the automatic endings to play out and the remaining
        // events to arrive.
        engine.RunFrames(61);
        EXPECT_FALSE(Ads().IsShowing());
        EXPECT_EQ(journal.entries, c.expected);
    }
}

TEST_F(AdMediationTest, ShowingAnAdThatIsNotReadyFailsToDisplayInTheNextFrame) {
    InitAndRun();
    Ads().ShowInterstitial("inter-unit");
    Ads().ShowRewardedAd("reward-unit");
    const std::int64_t frame = Time::FrameCount();
    engine.RunFrame();
    // The fixture subscribes to no display failure for interstitials, so only the rewarded ad
    // leaves an entry. The refusal takes one frame and does not wait out the show delay.
    EXPECT_EQ(journal.entries, std::vector<std::string>{"rewarded display failed"});
    EXPECT_EQ(journal.frames[0], frame + 1);
}

TEST_F(AdMediationTest, KeyIsKeptButNeverLoggedInTheClear) {
    std::vector<std::string> logged;
    auto old = Debug::SetSink([&](LogType, const std::string& m) { logged.push_back(m); });
    Ads().SetSdkKey("very-secret-sdk-key");
    Services().FirstAttribution().Init("very-secret-dev-key", "app");
    Services().SecondAttribution().Start({"very-secret-token", SecondAttributionService::Environment::Production,
                                          SecondAttributionService::LogLevel::Info});
    // The sink refers to a local list, so the old one goes back before the assertions, which can
    // end the test early.
    Debug::SetSink(old);
    EXPECT_EQ(Ads().SdkKey(), "very-secret-sdk-key");
    // With nothing logged, the loop below would pass without checking anything.
    ASSERT_FALSE(logged.empty());
    // The three keys share one prefix, so a single search covers them all.
    for (const auto& m : logged)
        EXPECT_EQ(m.find("very-secret"), std::string::npos) << m;
}

}  // namespace
