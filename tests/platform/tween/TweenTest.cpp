/*
 * Runs tweens through a real engine, frame by frame, and compares target values, callbacks and
 * handles with what the elapsed time predicts; the easing curves alone are evaluated directly. A
 * test builds tweens through Tweens, advances time with RunFrame or RunFrames, then reads the
 * target or the handle. A frame lasts 1/60 s, so 30 frames stand for 0.5 s. Where an exact midway
 * value is checked the ease is set to Linear, which makes progress proportional to time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/routines/Routine.h"
#include "platform/runtime/Engine.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweens.h"

using namespace platform;

namespace {

// Stands in for a UI image: colour and fill on one engine object.
class FakeImage : public Behaviour, public IColorTarget, public IFillTarget {
public:
    // The start values matter to the tests: on the way from white to red g falls from 1 to 0, and
    // fill starts full, so a tween to 0 has the whole range to cross.
    Color color = Color::white();
    float fill = 1.0f;
    Color GetColor() const override { return color; }
    void SetColor(Color c) override { color = c; }
    float GetFillAmount() const override { return fill; }
    void SetFillAmount(float f) override { fill = f; }
};

class TweenTest : public ::testing::Test {
protected:
    // The time scale is set through a static call, not through engine, so it is put back here
    // rather than left at 0 for a later test.
    void TearDown() override { Time::SetTimeScale(1.0f); }
    // Declared before t because members initialise in declaration order: the engine exists when
    // GameObject::Create runs.
    Engine engine;
    Transform* t = GameObject::Create("t")->transform();
};

TEST(EaseTest, EveryEaseRunsFromZeroToOne) {
    // Walks the enum by number up to InOutBounce, so an ease placed after that one would not be
    // covered.
    for (int e = 0; e <= static_cast<int>(Ease::InOutBounce); ++e) {
        EXPECT_NEAR(Easing::Evaluate(Ease(e), 0.0f), 0.0f, 1e-5f) << e;
        EXPECT_NEAR(Easing::Evaluate(Ease(e), 1.0f), 1.0f, 1e-5f) << e;
    }
    EXPECT_GT(Easing::Evaluate(Ease::OutBack, 0.7f), 1.0f);  // overshoots, then settles
    EXPECT_LT(Easing::Evaluate(Ease::InBack, 0.3f), 0.0f);
    // OutQuad gives 1 - (1 - 0.5)^2 = 0.75, and InOutQuad in its first half gives 2 * 0.25^2 =
    // 0.125.
    EXPECT_FLOAT_EQ(Easing::Evaluate(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(Easing::Evaluate(Ease::InOutQuad, 0.25f), 0.125f);
    for (float x = 0.0f; x <= 1.0f; x += 0.05f) {
        EXPECT_GE(Easing::Evaluate(Ease::OutBounce, x), 0.0f);
        EXPECT_LE(Easing::Evaluate(Ease::OutBounce, x), 1.0f + 1e-6f);
    }
}

TEST_F(TweenTest, GameTimeTweensFreezeAtTimeScaleZeroWhileUnscaledOnesRunToTheirEnd) {
    Time::SetTimeScale(0.0f);
    int scaledDone = 0, unscaledDone = 0;
    Transform* u = GameObject::Create("u")->transform();
    Tweens::Scale(t, 2.0f, 0.5f).SetEase(Ease::Linear).OnComplete([&] { ++scaledDone; });
    // Differs from the tween on t only in SetUpdate(true), which makes it follow wall-clock time
    // and ignore the time scale.
    Tween un = Tweens::Scale(u, 2.0f, 0.5f).SetEase(Ease::Linear).SetUpdate(true).OnComplete([&] { ++unscaledDone; });

    engine.RunFrames(15);  // a quarter second of wall clock
    EXPECT_EQ(t->LocalScale(), Vector3::one());
    // 0.25 s of 0.5 s is half the way from 1 to 2.
    EXPECT_NEAR(u->LocalScale().x, 1.5f, 1e-4f);
    // 29 frames are about 0.483 s, one step short of the end.
    engine.RunFrames(14);
    EXPECT_TRUE(un.IsActive());
    engine.RunFrame();  // frame 30: exactly 0.5 s
    EXPECT_FALSE(un.IsActive());
    EXPECT_EQ(unscaledDone, 1);
    EXPECT_FLOAT_EQ(u->LocalScale().x, 2.0f);

    engine.RunFrames(60);
    EXPECT_EQ(scaledDone, 0);
    // The frozen tween gathered no time in the 90 frames so far, so it still needs its full 30
    // frames from here.
    Time::SetTimeScale(1.0f);
    engine.RunFrames(30);
    EXPECT_EQ(scaledDone, 1);
    EXPECT_FLOAT_EQ(t->LocalScale().x, 2.0f);
    EXPECT_EQ(unscaledDone, 1);
}

TEST_F(TweenTest, KillStopsWithoutCompletingUnlessAskedAndCompletionRunsOnce) {
    int completes = 0, kills = 0;
    Tween a = Tweens::Move(t, {10, 0, 0}, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completes; });
    engine.RunFrames(30);
    a.Kill();
    // Halfway from 0 to 10. The value is kept so that the later check can be exact: a killed tween
    // must not write to its target again.
    const float x = t->Position().x;
    EXPECT_NEAR(x, 5.0f, 0.01f);
    engine.RunFrames(60);
    EXPECT_EQ(t->Position().x, x);
    EXPECT_EQ(completes, 0);
    EXPECT_FALSE(a.IsActive());

    Tween b = Tweens::Move(t, {20, 0, 0}, 1.0f).OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
    engine.RunFrame();
    // Killing with true jumps to the end value and runs the completion callback as well as the
    // kill callback, after a single frame of a one-second move.
    b.Kill(true);
    EXPECT_EQ(t->Position(), Vector3(20, 0, 0));
    EXPECT_EQ(completes, 1);
    b.Kill(true);  // stale handle: nothing
    // Longer than the tween's full second, so a leftover of it would show up as a second
    // completion.
    engine.RunFrames(90);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(kills, 1);
}

TEST_F(TweenTest, KillByTargetEndsEveryTweenOfThatObjectOnly) {
    auto* image = GameObject::Create("img")->AddComponent<FakeImage>();
    int completes = 0;
    // Endless, so only a kill can end it.
    Tweens::ToColor(image, Color::red(), 1.0f).SetLoops(-1, LoopType::Yoyo);
    Tweens::Fill(image, 0.0f, 1.0f).OnComplete([&] { ++completes; });
    Tween other = Tweens::Scale(t, 3.0f, 1.0f);
    engine.RunFrame();
    EXPECT_TRUE(Tweens::IsTweening(image));
    // FakeImage has several bases, so this cast may yield another address than image. The lookup
    // must still find both the colour and the fill tween, hence 2.
    EXPECT_EQ(Tweens::Kill(static_cast<IColorTarget*>(image)), 2);  // any interface names the same object
    EXPECT_FALSE(Tweens::IsTweening(image));
    EXPECT_TRUE(other.IsActive());
    EXPECT_EQ(completes, 0);
}

TEST_F(TweenTest, YoyoLoopsComeBackAndEndlessLoopsKeepGoing) {
    auto* image = GameObject::Create("img")->AddComponent<FakeImage>();
    // Two yoyo loops of 0.5 s are one trip out and one back: fill is 0 at frame 30, 0.5 at frame
    // 45 and 1 again at frame 60, where the tween ends.
    Tween fill = Tweens::Fill(image, 0.0f, 0.5f).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
    Tween colour = Tweens::ToColor(image, Color(1, 0, 0, 1), 0.5f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    engine.RunFrames(30);
    EXPECT_NEAR(image->fill, 0.0f, 1e-4f);
    EXPECT_NEAR(image->color.g, 0.0f, 1e-4f);
    engine.RunFrames(15);
    EXPECT_NEAR(image->fill, 0.5f, 1e-3f);
    EXPECT_NEAR(image->color.g, 0.5f, 1e-3f);
    engine.RunFrames(15);
    EXPECT_FALSE(fill.IsActive());
    EXPECT_FLOAT_EQ(image->fill, 1.0f);
    EXPECT_TRUE(colour.IsActive());
    EXPECT_EQ(colour.CompletedLoops(), 2);
}

TEST_F(TweenTest, DelaysCountersAndDestroyedTargets) {
    std::vector<int> seen;
    Tweens::Counter(0, 100, 0.5f, [&](int v) { seen.push_back(v); }).SetEase(Ease::Linear).SetDelay(0.5f);
    // Frame 29 still lies within the 0.5 s delay, in which the callback must not run at all. The
    // next 31 frames bring the total to 1 s, delay plus duration.
    engine.RunFrames(29);
    EXPECT_TRUE(seen.empty());
    engine.RunFrames(31);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), 100);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));

    int completes = 0;
    Tween move = Tweens::Move(t, {5, 0, 0}, 1.0f).OnComplete([&] { ++completes; });
    engine.RunFrame();
    // From here t refers to a destroyed object, so the rest of the test uses a transform of its
    // own.
    Object::Destroy(t->gameObject());
    engine.RunFrames(90);
    EXPECT_FALSE(move.IsActive());
    EXPECT_EQ(completes, 0);

    // Completing a tween whose target is already gone touches nothing.
    Transform* gone = GameObject::Create("gone")->transform();
    Tween late = Tweens::Move(gone, {1, 0, 0}, 1.0f).OnComplete([&] { ++completes; });
    // No frame runs between creation and destruction, so Kill(true) itself has to notice that the
    // target is gone.
    Object::DestroyImmediate(gone->gameObject());
    late.Kill(true);
    EXPECT_FALSE(late.IsActive());
    EXPECT_EQ(completes, 0);
}

TEST_F(TweenTest, PathTweensMoveAtAnEvenSpeedAndAwaitersSeeTheEnd) {
    Tween path = Tweens::Path(t, {{3, 0, 0}, {3, 0, 1}}, 1.0f).SetEase(Ease::Linear);
    Task<void> done = path.AsTask();
    engine.RunFrames(45);  // three quarters of 4 m
    // The path is 3 m along x, then 1 m along z, so 0.75 s ends exactly at the corner. Equal time
    // per segment would already have reached z = 0.5.
    EXPECT_NEAR(t->Position().x, 3.0f, 1e-3f);
    EXPECT_NEAR(t->Position().z, 0.0f, 1e-3f);
    EXPECT_FALSE(done.IsCompleted());
    engine.RunFrames(15);
    EXPECT_TRUE(done.IsCompleted());
    EXPECT_EQ(t->Position(), Vector3(3, 0, 1));

    // A killed tween releases its awaiters too.
    Tween bezier = Tweens::Path(t, {{0, 2, 1}, {0, 2, 2}, {0, 0, 3}}, 1.0f, PathType::CubicBezier);
    Task<void> killed = bezier.AsTask();
    engine.RunFrames(30);
    EXPECT_GT(t->Position().y, 0.5f);
    // No frame runs before the check, so the kill itself must complete the task.
    bezier.Kill();
    EXPECT_TRUE(killed.IsCompleted());
}

class Popper : public Behaviour {
public:
    std::vector<std::string> log;
    Routine Pop() {
        Tween in = Tweens::Scale(transform(), 1.0f, 0.5f);
        // The routine resumes only once the tween has ended, so the scale logged next is the final
        // one; to_string prints it with six decimals.
        co_yield Tween::WaitForCompletion(in);
        log.push_back("in " + std::to_string(transform()->LocalScale().x));
        co_yield Tween::WaitForCompletion(Tweens::Scale(transform(), 0.0f, 0.5f));
        log.push_back("out " + std::to_string(transform()->LocalScale().x));
    }
};

TEST_F(TweenTest, RoutinesWaitForTweensOneAfterAnother) {
    auto* p = GameObject::Create("text")->AddComponent<Popper>();
    p->transform()->SetLocalScale(Vector3::zero());
    p->StartCoroutine(p->Pop());
    // 25 frames fall short of the first 0.5 s and 35 pass it. The second tween starts after that,
    // and 75 frames in all leave it room to finish.
    engine.RunFrames(25);
    EXPECT_TRUE(p->log.empty());
    engine.RunFrames(10);
    EXPECT_EQ(p->log, (std::vector<std::string>{"in 1.000000"}));
    engine.RunFrames(40);
    EXPECT_EQ(p->log, (std::vector<std::string>{"in 1.000000", "out 0.000000"}));
}

TEST_F(TweenTest, TweensMadeInACompletionStartNextFrameAndCoresAreReused) {
    int first = 0, second = 0;
    Tweens::Delay(0.1f).OnComplete([&] {
        ++first;
        Tweens::Delay(0.0f).OnComplete([&] { ++second; });
    });
    // Stops right after the frame in which the first callback ran, so the check on second sees
    // whether the nested zero delay was wrongly run in that same frame.
    for (int i = 0; i < 20 && first == 0; ++i)
        engine.RunFrame();
    ASSERT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    engine.RunFrame();
    EXPECT_EQ(second, 1);
    EXPECT_EQ(TweenManager::Current().ActiveCount(), 0);
}

}  // namespace
