// The loop tween a form asset puts on a node: its timeline (moves, yoyo, pause, delay) on unscaled time, and the
// authored pose given back on disable.
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/runtime/Engine.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UILoopTween.h"
#include "platform/ui/graphics/Image.h"

using namespace platform;

namespace {

class UILoopTweenTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::SetTimeScale(0.0f);  // as under a hint that stops the game
        node->SetActive(false);
        rect = node->AddComponent<RectTransform>();
        rect->SetAnchoredPosition({10.0f, -120.0f});
        image = node->AddComponent<Image>();
        image->SetAlpha(0.8f);
        loop = node->AddComponent<UILoopTween>();
        loop->toOffset = {0.0f, 100.0f};
        loop->ease = Ease::Linear;
        loop->duration = 0.5f;
    }
    void TearDown() override { Time::SetTimeScale(1.0f); }
    float Y() const { return rect->AnchoredPosition().y + 120.0f; }

    Engine engine;
    GameObject* node = GameObject::Create("Hand");
    RectTransform* rect = nullptr;
    Image* image = nullptr;
    UILoopTween* loop = nullptr;
};

TEST_F(UILoopTweenTest, TheTimelineRunsItsMovesThenRestsThroughThePauseAndLoops) {
    struct Case {
        const char* name;
        int count;
        bool yoyo;
        float delay;
        float duration;
        // Offsets at 0.25 s, 0.75 s, 1.25 s and 1.75 s of unscaled time.
        float at[4];
    };
    const Case cases[] = {
        // Two quick moves, then half a second at rest; then again.
        {"twice then pause", 2, false, 0.0f, 0.5f, {50, 50, 0, 50}},
        {"there and back", 1, true, 0.0f, 2.0f, {25, 75, 75, 25}},
        {"after a delay", 1, false, 0.5f, 0.5f, {0, 50, 50, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        loop->count = c.count;
        loop->yoyo = c.yoyo;
        loop->delay = c.delay;
        loop->duration = c.duration;
        loop->pause = c.count == 2 ? 0.5f : 0.0f;
        node->SetActive(true);
        engine.RunFrames(15);
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(Y(), c.at[i], 4.0f) << "at " << 0.25f + 0.5f * static_cast<float>(i) << " s";
            engine.RunFrames(30);
        }
        node->SetActive(false);
        EXPECT_EQ(rect->AnchoredPosition(), Vector2(10.0f, -120.0f));
    }
}

TEST_F(UILoopTweenTest, FadeAndScalePulseGoAlongAndDisablingPutsTheAuthoredPoseBack) {
    loop->yoyo = true;
    loop->duration = 1.0f;
    loop->fadeFrom = 1.0f;
    loop->fadeTo = 0.2f;
    loop->scaleFrom = 1.0f;
    loop->scaleTo = 0.5f;
    node->SetActive(true);
    engine.RunFrames(30);  // the far end of the pulse
    EXPECT_NEAR(rect->transform()->LocalScale().x, 0.5f, 0.03f);
    EXPECT_NEAR(image->Alpha(), 0.2f, 0.05f);
    EXPECT_NEAR(Y(), 100.0f, 4.0f);

    node->SetActive(false);
    EXPECT_EQ(rect->AnchoredPosition(), Vector2(10.0f, -120.0f));
    EXPECT_EQ(rect->transform()->LocalScale(), Vector3::one());
    EXPECT_FLOAT_EQ(image->Alpha(), 0.8f);
    engine.RunFrames(10);
    EXPECT_EQ(rect->AnchoredPosition(), Vector2(10.0f, -120.0f)) << "nothing moves it while disabled";

    // Enabled again mid-way, it starts over from the authored pose, not from where it was stopped.
    node->SetActive(true);
    engine.RunFrames(15);
    EXPECT_NEAR(Y(), 50.0f, 4.0f);
}

}  // namespace
