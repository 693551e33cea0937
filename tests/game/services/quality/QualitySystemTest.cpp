/*
 * Drives the quality system through a real player loop whose clock advances by a frame length the
 * test picks, so many seconds of slow or fast play cost no real waiting. Start stores a saved
 * level, subscribes to level events, creates the system and runs one frame. The tests then run
 * frames and compare the level, the measured rate, the render pipeline settings, the stored level
 * and the delivered events. Screen size and time scale are static state that outlives a test, so
 * the fixture puts them back afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "../map/GameServicesFixture.h"
#include "game/services/quality/OnQualityLevelChangedEventArgs.h"
#include "game/services/quality/QualitySystem.h"
#include "platform/engine/Clock.h"
#include "platform/engine/PlayerLoop.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"

namespace game {
namespace {

// Frames of whatever length the test asks for.
class SteppedClock final : public platform::IClock {
public:
    double frameSeconds = 1.0 / 60.0;
    // The wall time grows by the same step the frame reports, so durations measured either way
    // agree.
    double AdvanceFrame() override {
        wall += frameSeconds;
        return frameSeconds;
    }
    double WallTime() const override { return wall; }
    // A fixed base plus the stepped time keeps the date repeatable while it still advances with
    // the frames.
    double UnixTime() const override { return 1.7e9 + wall; }

private:
    double wall = 0.0;
};

class QualitySystemTest : public test::GameServicesFixture {
protected:
    void SetUp() override {
        GameServicesFixture::SetUp();
        // Render scale is worked out from the screen width, and 1080 is the width at which level 0
        // gives exactly 1.0 and level 1 gives 720/1080.
        platform::Screen::SetResolution(1080, 1920);
        loop = std::make_unique<platform::PlayerLoop>(clock);
    }
    void TearDown() override {
        // The handler is bound to this fixture object, so it has to leave the event component
        // before the fixture is destroyed.
        if (Framework::EventComponent()) Unsubscribe();
        loop.reset();
        platform::Time::SetTimeScale(1.0f);
        platform::Screen::SetResolution(1080, 1920);
        GameServicesFixture::TearDown();
    }

    // The order matters: the level is stored before the system is created, because that is when it
    // is taken up, and the handler is subscribed before that too, or the first event would be
    // missed.
    std::shared_ptr<QualitySystem> Start(int savedLevel = 0) {
        StartGameData().SetQualityLevel(savedLevel);
        Framework::EventComponent()->Subscribe(OnQualityLevelChangedEventArgs::UniqueId(),
                                               platform::EventHandler::Bind<&QualitySystemTest::OnLevel>(this));
        auto quality = SystemBase::Create<QualitySystem>();
        loop->RunFrame();  // admitted, and the first level's event delivered
        return quality;
    }
    void Unsubscribe() {
        const auto handler = platform::EventHandler::Bind<&QualitySystemTest::OnLevel>(this);
        // Checking first lets TearDown run this even for a test that never called Start.
        if (Framework::EventComponent()->Check(OnQualityLevelChangedEventArgs::UniqueId(), handler))
            Framework::EventComponent()->Unsubscribe(OnQualityLevelChangedEventArgs::UniqueId(), handler);
    }
    void OnLevel(void*, const platform::GameEventArgs& e) {
        if (const auto* q = OnQualityLevelChangedEventArgs::From(e)) {
            deliveredLevels.push_back(q->QualityLevel());
            // A failed ASSERT leaves just this handler, not the test, so the level is recorded
            // before it.
            ASSERT_NE(q->QualityConfig(), nullptr);
        }
    }
    // Runs frames at `fps` for `seconds` of unscaled time.
    void RunAt(double fps, double seconds) {
        clock.frameSeconds = 1.0 / fps;
        // Rounding picks the nearest whole frame: 7.9 s at 44 fps is 347.6 and runs 348 frames.
        // Truncation could also lose a frame when a product lands just under a whole number.
        const int frames = static_cast<int>(std::lround(seconds * fps));
        for (int i = 0; i < frames; ++i)
            loop->RunFrame();
    }
    // Frames at `fps` until the level changes (or `limit` frames); returns the frames run.
    int FramesUntilLevelChanges(QualitySystem& quality, double fps, int limit) {
        clock.frameSeconds = 1.0 / fps;
        // Frames are counted from 1, so a positive result means the level changed and -1 means the
        // limit passed without a change. The clock stays at this rate afterwards.
        const int start = quality.CurrentQualityLevel();
        for (int i = 1; i <= limit; ++i) {
            loop->RunFrame();
            if (quality.CurrentQualityLevel() != start) return i;
        }
        return -1;
    }

    // Declared before the loop that is built on it, so it is destroyed after the loop.
    SteppedClock clock;
    std::unique_ptr<platform::PlayerLoop> loop;
    std::vector<int> deliveredLevels;
};

TEST_F(QualitySystemTest, StepsDownAfterEightSecondsBelowTargetAndNeverBackUp) {
    auto quality = Start();
    EXPECT_EQ(quality->CurrentQualityLevel(), 0);
    EXPECT_EQ(deliveredLevels, (std::vector<int>{0})) << "the saved level is applied (and announced) at once";
    EXPECT_FLOAT_EQ(platform::RenderPipeline::RenderScale(), 1.0f);

    // 44 fps against level 0's target of 45: 8 s of game time, that is 352 frames.
    const int frames = FramesUntilLevelChanges(*quality, 44.0, 1000);
    EXPECT_NEAR(frames, 352, 1);
    EXPECT_EQ(quality->CurrentQualityLevel(), 1);
    EXPECT_EQ(quality->CurrentConfig()->TargetFrameRate(), 35);
    EXPECT_NEAR(platform::RenderPipeline::RenderScale(), 720.0f / 1080.0f, 1e-5f);
    EXPECT_FALSE(platform::RenderPipeline::SupportsHDR());
    EXPECT_EQ(platform::RenderPipeline::ShadowDistance(), 50.0f);
    EXPECT_EQ(gameData->QualityLevel(), 1) << "stored for the next start";

    // 44 fps is enough for level 1, and a fast phone never climbs back.
    RunAt(44.0, 20.0);
    RunAt(60.0, 20.0);
    EXPECT_EQ(quality->CurrentQualityLevel(), 1);

    // 30 fps is below level 1's target of 35, so the system can step down once more.
    EXPECT_GT(FramesUntilLevelChanges(*quality, 30.0, 1000), 0);
    EXPECT_EQ(quality->CurrentQualityLevel(), 2);
    EXPECT_EQ(platform::RenderPipeline::ShadowDistance(), 0.0f);
    // 40 frames of 2 s make 80 s, ten times the threshold, and 0.5 fps is below even the last
    // level's target of 1. The level can hold here just because there is nothing below it.
    EXPECT_EQ(FramesUntilLevelChanges(*quality, 0.5, 40), -1) << "the last level is the floor";
    // One more frame would also deliver an event wrongly raised in the last of those frames.
    loop->RunFrame();
    EXPECT_EQ(deliveredLevels, (std::vector<int>{0, 1, 2}));

    // OnDisable hands the full resolution back.
    quality->RemoveSelf();
    loop->RunFrame();
    EXPECT_FLOAT_EQ(platform::RenderPipeline::RenderScale(), 1.0f);
}

TEST_F(QualitySystemTest, OneFastEnoughMomentRestartsTheEightSeconds) {
    auto quality = Start();
    // 348 frames, a few short of the 352 that trigger the step.
    RunAt(44.0, 7.9);
    ASSERT_EQ(quality->CurrentQualityLevel(), 0);
    // Fast frames until the measured rate reaches the target: the timer starts again from nothing.
    clock.frameSeconds = 1.0 / 120.0;
    while (quality->FrameRate() < 45)
        loop->RunFrame();
    clock.frameSeconds = 1.0 / 44.0;
    // Waiting until the measured rate is under the target again makes the count below start close
    // to where the new eight seconds start.
    while (quality->FrameRate() >= 45)
        loop->RunFrame();
    EXPECT_EQ(FramesUntilLevelChanges(*quality, 44.0, 340), -1) << "7.7 s more is not enough";
    // 340 + 20 frames at 44 fps are about 8.2 s, just past the threshold.
    EXPECT_GT(FramesUntilLevelChanges(*quality, 44.0, 20), 0);
}

TEST_F(QualitySystemTest, TimeScaleZeroMeasuresButDoesNotCountTowardsAStepDown) {
    auto quality = Start();
    platform::Time::SetTimeScale(0.0f);
    // 20 s at 30 fps against a target of 45 would have stepped down long before the end if
    // unscaled time counted.
    RunAt(30.0, 20.0);
    EXPECT_EQ(quality->FrameRate(), 30);
    EXPECT_EQ(quality->CurrentQualityLevel(), 0);
    platform::Time::SetTimeScale(1.0f);
    // Eight seconds at 30 fps are 240 frames, so 300 leave room to spare.
    EXPECT_GT(FramesUntilLevelChanges(*quality, 30.0, 300), 0);
}

TEST_F(QualitySystemTest, MeasuresOverTheLastSixtyFrames) {
    auto quality = Start();
    EXPECT_EQ(quality->FrameRate(), 60);
    RunAt(20.0, 3.0);  // 60 frames of 0.05 s fill the window
    EXPECT_EQ(quality->FrameRate(), 20);
    clock.frameSeconds = 1.0 / 40.0;
    for (int i = 0; i < 30; ++i)
        loop->RunFrame();
    // Half the window at 20 fps, half at 40: mean 0.0375 s, 26.67 fps.
    EXPECT_EQ(quality->FrameRate(), 27);
}

TEST_F(QualitySystemTest, RaceAverageHalvesTowardsEachFrame) {
    auto quality = Start();
    quality->StartRecordAverageFrameRate();
    RunAt(60.0, 3.0 / 60.0);  // (30 + 60) / 2 = 45, then 52.5, then 56.25
    EXPECT_EQ(quality->StopRecordAverageFrameRate(), 56);
    // A recording still running would be close to 60 after another second, so an unchanged 56
    // shows that it ended.
    RunAt(60.0, 1.0);
    EXPECT_EQ(quality->StopRecordAverageFrameRate(), 56) << "nothing recorded once stopped";
}

TEST_F(QualitySystemTest, RenderScaleAimsAtTheLevelsWidthWithinHalfAndFull) {
    auto quality = Start();
    struct Case {
        int screenWidth, level;
        float scale;
    };
    // Level 0 aims at a width of 1080: on a 1440 screen that is 1080/1440 = 0.75, and on a 720
    // screen 1.5, which is capped at 1. The third case lands on the lower bound of one half.
    for (const Case& c :
         {Case{1440, 0, 0.75f}, Case{720, 0, 1.0f}, Case{1080, 2, 0.5f}, Case{1080, 1, 720.0f / 1080}}) {
        platform::Screen::SetResolution(c.screenWidth, 1920);
        quality->ApplyQualityLevel(c.level);
        EXPECT_NEAR(platform::RenderPipeline::RenderScale(), c.scale, 1e-5f) << c.screenWidth << " " << c.level;
    }
}

TEST_F(QualitySystemTest, ASavedLevelOutsideTheLevelsIsClampedInsteadOfFailingEveryStart) {
    auto quality = Start(7);
    EXPECT_EQ(quality->CurrentQualityLevel(), 2);
    ASSERT_NE(quality->CurrentConfig(), nullptr);
    EXPECT_EQ(quality->CurrentConfig()->TargetFrameRate(), 1);
    EXPECT_EQ(gameData->QualityLevel(), 2) << "the save is mended too";
    quality->ApplyQualityLevel(-3);
    EXPECT_EQ(quality->CurrentQualityLevel(), 0);
}

TEST_F(QualitySystemTest, LevelsAreSortedBestFirstWhateverTheAuthoredOrder) {
    // The setting has to be in place before Start creates the system that reads it.
    UseQualitySetting(nlohmann::json::parse(R"({"configs": [
        {"targetFrameRate": 20, "resolution": 480},
        {"targetFrameRate": 50, "resolution": 1080},
        {"targetFrameRate": 30, "resolution": 720}], "qualityDegradeCheckTimeThreshold": 2.0})"));
    auto quality = Start(1);
    std::vector<int> targets;
    for (const auto& c : quality->Configs())
        targets.push_back(c.TargetFrameRate());
    EXPECT_EQ(targets, (std::vector<int>{50, 30, 20}));
    // In the authored order index 1 would be the 1080 entry.
    EXPECT_EQ(quality->CurrentConfig()->Resolution(), 720) << "the saved index counts in the sorted order";
    // 25 fps is below this level's target of 30, and 2 s at 25 fps are 50 frames.
    EXPECT_NEAR(FramesUntilLevelChanges(*quality, 25.0, 200), 50, 1) << "the asset's threshold of 2 s";
}

}  // namespace
}  // namespace game
