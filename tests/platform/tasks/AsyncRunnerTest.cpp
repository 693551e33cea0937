/*
 * Checks the runner that resumes suspended coroutine flows from the engine's frame loop. Calling a
 * flow runs it at once up to its first unfinished wait; the tests then step frames and look at
 * flags, counters or logs that the flow writes through references, so those locals must outlive
 * the flow. Expected frame counts follow from the fixed 1/60 s step, with the time scale changed
 * where scaled and unscaled waits should differ. The later tests cover cancellation, runners that
 * come and go, and objects kept alive by their own flows.
 */
#include "platform/tasks/AsyncRunner.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/Time.h"
#include "platform/tasks/AsyncTestSupport.h"
#include "platform/tasks/CancellationTokenSource.h"
#include "platform/tasks/OperationCanceledException.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/Waits.h"

namespace platform {
namespace {

using testing::MessageOf;

class AsyncRunnerTest : public testing::AsyncFixture {
protected:
    // Runs frames until `done` holds; returns how many it took (or -1 after `limit`).
    int FramesUntil(const std::function<bool()>& done, int limit = 600) {
        // The condition is tested before each frame, so 0 means it already held when the call was
        // made.
        for (int frames = 0; frames <= limit; ++frames) {
            if (done()) return frames;
            engine.RunFrame();
        }
        return -1;
    }
};

Task<> CountsYields(int& count, int times) {
    for (int i = 0; i < times; ++i) {
        co_await Yield();
        ++count;
    }
}

TEST_F(AsyncRunnerTest, YieldResumesOncePerUpdateNeverTwiceInOne) {
    int yields = 0, nextFrames = 0;
    Task<> a = CountsYields(yields, 3);
    // The lambda captures nothing and takes its state as a parameter: a coroutine frame keeps its
    // parameters, but captures stay in the closure object, which can die before the flow resumes.
    auto viaNextFrame = [](int& count) -> Task<> {
        co_await NextFrame();
        ++count;
        co_await NextFrame();
        ++count;
    };
    Task<> b = viaNextFrame(nextFrames);
    // Still 0 because the flow has only reached its first Yield, which suspends.
    EXPECT_EQ(yields, 0);
    engine.RunFrame();
    EXPECT_EQ(yields, 1);
    EXPECT_EQ(nextFrames, 1);
    engine.RunFrames(2);
    EXPECT_EQ(yields, 3);
    EXPECT_EQ(nextFrames, 2);
    // Three frames in total: the first flow needed all three, the second ended after two, and both
    // have left the runner's list.
    EXPECT_TRUE(a.IsCompleted() && b.IsCompleted());
    EXPECT_EQ(AsyncRunner::Current()->PendingCount(), 0u);
}

TEST_F(AsyncRunnerTest, DelayFrameCountsRunnerUpdates) {
    for (int n : {0, 1, 2, 5}) {
        auto waits = [](int frames, bool& done) -> Task<> {
            co_await DelayFrame(frames);
            done = true;
        };
        bool done = false;
        Task<> t = waits(n, done);
        // For n = 0 the flow finishes inside the call, so no frame is run; the other values take
        // exactly n frames.
        EXPECT_EQ(FramesUntil([&] { return done; }), n) << "DelayFrame(" << n << ")";
    }
}

Task<> Waits(double seconds, DelayType type, bool& done) {
    co_await Delay(seconds, type);
    done = true;
}

// Under the fixed 1/60 s clock every kind of delay of 0.3 s takes exactly 18 frames.
TEST_F(AsyncRunnerTest, PointThreeSecondsIsEighteenFrames) {
    for (DelayType type : {DelayType::DeltaTime, DelayType::UnscaledDeltaTime, DelayType::Realtime}) {
        bool done = false;
        Task<> t = Waits(0.3, type, done);
        EXPECT_EQ(FramesUntil([&] { return done; }), 18) << static_cast<int>(type);
    }
    // Started inside a frame (as a flow resumed by the runner), it counts from the next update.
    bool done = false;
    auto later = [](bool& d) -> Task<> {
        // This first wait moves the start of the delay into a runner update, where the frame in
        // progress must not count towards it.
        co_await Yield();
        co_await Delay(0.3, DelayType::Realtime);
        d = true;
    };
    Task<> t = later(done);
    // One frame for the Yield plus 18 for the delay.
    EXPECT_EQ(FramesUntil([&] { return done; }), 19);
}

TEST_F(AsyncRunnerTest, ScaledDelayIsFrozenAtTimeScaleZero) {
    bool scaled = false, unscaled = false, realtime = false;
    Task<> a = Waits(0.5, DelayType::DeltaTime, scaled);
    Task<> b = Waits(0.5, DelayType::UnscaledDeltaTime, unscaled);
    Task<> c = Waits(0.5, DelayType::Realtime, realtime);
    // All three need 30 frames at 1/60 s. Ten pass at normal speed, so the scaled delay has 20
    // frames to go when time freezes, while the other two end during the next 20.
    engine.RunFrames(10);
    Time::SetTimeScale(0.0f);
    engine.RunFrames(20);
    EXPECT_TRUE(unscaled);
    EXPECT_TRUE(realtime);
    EXPECT_FALSE(scaled);
    engine.RunFrames(100);
    EXPECT_FALSE(scaled);
    Time::SetTimeScale(1.0f);
    // The progress made before the freeze is kept: 10 + 19 = 29 frames leave it one short, and the
    // next frame completes it.
    engine.RunFrames(19);
    EXPECT_FALSE(scaled);
    engine.RunFrame();
    EXPECT_TRUE(scaled);
}

TEST_F(AsyncRunnerTest, HalfTimeScaleDoublesAScaledDelay) {
    Time::SetTimeScale(0.5f);
    bool done = false;
    Task<> t = Waits(0.5, DelayType::DeltaTime, done);
    // Each frame adds only 1/120 s of scaled time, so 0.5 s takes 60 frames instead of 30.
    EXPECT_EQ(FramesUntil([&] { return done; }), 60);
}

TEST_F(AsyncRunnerTest, WaitUntilPollsOncePerUpdateWhateverTheTimeScale) {
    Time::SetTimeScale(0.0f);
    int polls = 0;
    bool open = false, done = false;
    auto waits = [](int& p, bool& o, bool& d) -> Task<> {
        // A named local lives in the coroutine frame, so the predicate and the references it
        // captures stay valid while the flow is suspended.
        auto ready = [&] {
            ++p;
            return o;
        };
        co_await WaitUntil(ready);
        d = true;
    };
    Task<> t = waits(polls, open, done);
    // Awaiting does not evaluate the predicate on the spot; the first poll comes with the first
    // update.
    EXPECT_EQ(polls, 0);
    engine.RunFrames(4);
    EXPECT_EQ(polls, 4);
    open = true;
    engine.RunFrame();
    // The fifth poll sees the open flag and resumes the flow in that same update.
    EXPECT_EQ(polls, 5);
    EXPECT_TRUE(done);
}

TEST_F(AsyncRunnerTest, FailingPredicateThrowsIntoTheAwaiter) {
    std::string caught;
    auto waits = [](std::string& out) -> Task<> {
        try {
            auto failing = []() -> bool { throw std::runtime_error("form missing"); };
            co_await WaitUntil(failing);
        } catch (const std::runtime_error& e) {
            out = e.what();
        }
    };
    Task<> t = waits(caught);
    // The predicate throws while the runner is polling it, yet the exception surfaces at the
    // flow's co_await and does not leave RunFrame.
    engine.RunFrame();
    EXPECT_EQ(caught, "form missing");
}

// Two flags tell three outcomes apart: cancelled, finished normally, or still waiting when both
// are false.
struct CancelRecord {
    bool canceled = false;
    bool finished = false;
};

Task<> CancellableDelay(CancellationToken token, CancelRecord& record) {
    try {
        // Ten seconds is 600 frames, far more than the test runs, so only the token can end this
        // wait.
        co_await Delay(10.0, DelayType::DeltaTime, token);
        record.finished = true;
    } catch (const OperationCanceledException&) {
        record.canceled = true;
    }
}

TEST_F(AsyncRunnerTest, CancellationEndsEveryKindOfWait) {
    CancellationTokenSource source;
    CancelRecord delay;
    bool frameCanceled = false, untilCanceled = false;
    Task<> a = CancellableDelay(source.Token(), delay);
    auto frames = [](CancellationToken t, bool& c) -> Task<> {
        try {
            co_await DelayFrame(1000, t);
        } catch (const OperationCanceledException&) {
            c = true;
        }
    };
    auto until = [](CancellationToken t, bool& c) -> Task<> {
        try {
            auto never = [] { return false; };
            co_await WaitUntil(never, t);
        } catch (const OperationCanceledException&) {
            c = true;
        }
    };
    Task<> b = frames(source.Token(), frameCanceled);
    Task<> c = until(source.Token(), untilCanceled);
    engine.RunFrames(3);
    source.Cancel();
    // Seen at the next update, not inside Cancel().
    EXPECT_FALSE(delay.canceled);
    engine.RunFrame();
    EXPECT_TRUE(delay.canceled);
    EXPECT_FALSE(delay.finished);
    EXPECT_TRUE(frameCanceled);
    EXPECT_TRUE(untilCanceled);

    // An already cancelled token does not suspend at all.
    CancelRecord early;
    // The wait throws during the call itself, so the catch block has run and the task is complete
    // with no frame in between.
    Task<> d = CancellableDelay(source.Token(), early);
    EXPECT_TRUE(early.canceled);
    EXPECT_TRUE(d.IsCompleted());
}

TEST_F(AsyncRunnerTest, ForgottenCancelledFlowIsNotAnError) {
    CancellationTokenSource source;
    auto waits = [](CancellationToken t) -> Task<> { co_await Delay(1.0, t); };
    // Nothing in the flow catches the cancellation, so it leaves the body of a detached flow; it
    // must not reach the unobserved-error handler.
    waits(source.Token()).Forget();
    source.Cancel();
    engine.RunFrame();
    EXPECT_EQ(AsyncRunner::Current()->PendingCount(), 0u);
    EXPECT_TRUE(unobserved.empty());
}

// A runner going away cancels what waits on it, so detached flows unwind and free their frames; without a runner a
// wait is cancelled at once.
TEST_F(AsyncRunnerTest, DestroyedRunnerCancelsItsWaits) {
    // Remembered so the test can check that destroying the local runner makes this one current
    // again.
    AsyncRunner* engineRunner = AsyncRunner::Current();
    auto held = std::make_shared<int>(0);
    std::weak_ptr<int> watch = held;
    std::vector<std::string> log;
    auto waits = [](std::shared_ptr<int> keep, std::vector<std::string>& l) -> Task<> {
        try {
            co_await Delay(5.0);
        } catch (const OperationCanceledException&) {
            l.push_back("canceled");
        }
        // Waiting again after the runner went lands on the one in use before it.
        co_await Yield();
        l.push_back("resumed by the engine's runner");
        ++*keep;
    };
    {
        AsyncRunner local;
        EXPECT_EQ(AsyncRunner::Current(), &local);
        // The only strong reference moves into the flow, so the weak pointer expires only once the
        // coroutine frame has been freed.
        waits(std::move(held), log).Forget();
        EXPECT_EQ(local.PendingCount(), 1u);
    }
    EXPECT_EQ(AsyncRunner::Current(), engineRunner);
    // The cancellation was delivered while the local runner was being destroyed; the second wait
    // is now pending on the engine's runner and needs a frame.
    EXPECT_EQ(log, (std::vector<std::string>{"canceled"}));
    engine.RunFrame();
    EXPECT_EQ(log.back(), "resumed by the engine's runner");
    EXPECT_TRUE(watch.expired());
    EXPECT_TRUE(unobserved.empty());
}

TEST(AsyncRunnerWithoutRunnerTest, WaitIsCancelledAtOnce) {
    // A plain TEST has no fixture and so creates no engine. The test means nothing if a runner is
    // current, so it stops here in that case.
    ASSERT_EQ(AsyncRunner::Current(), nullptr);
    bool canceled = false;
    auto waits = [](bool& c) -> Task<> {
        try {
            co_await Yield();
        } catch (const OperationCanceledException&) {
            c = true;
        }
    };
    Task<> t = waits(canceled);
    EXPECT_TRUE(canceled);
}

// A system-like object removed by its owner while its own flow waits: the flow keeps it alive through the
// shared_ptr in its frame and may still touch it when the delay ends.
class FadingPanel : public std::enable_shared_from_this<FadingPanel> {
public:
    explicit FadingPanel(std::vector<std::string>& l) : log(l) {}
    ~FadingPanel() { log.push_back("panel destroyed"); }
    Task<> HideAfterAsync(double seconds) {
        // The frame holds the implicit this only as a raw pointer, so this copy is what keeps the
        // object alive across the wait. It requires the panel to be owned by a shared_ptr already;
        // otherwise shared_from_this throws std::bad_weak_ptr.
        std::shared_ptr<FadingPanel> self = shared_from_this();
        co_await Delay(seconds);
        visible = false;
        log.push_back(name + " hidden");
    }

private:
    std::vector<std::string>& log;
    std::string name = std::string("panel with a name long enough to live on the heap");
    bool visible = true;
};

TEST_F(AsyncRunnerTest, RemovedObjectLivesUntilItsFlowEnds) {
    std::vector<std::string> log;
    auto owner = std::make_shared<FadingPanel>(log);
    std::weak_ptr<FadingPanel> watch = owner;
    owner->HideAfterAsync(0.5).Forget();
    owner.reset();
    EXPECT_FALSE(watch.expired());
    // The 0.5 s delay takes 30 frames, so after 29 nothing may have been logged.
    engine.RunFrames(29);
    EXPECT_TRUE(log.empty());
    engine.RunFrame();
    // The body logs first, and the destructor's entry follows when the flow's own reference, by
    // then the last one, is released.
    EXPECT_EQ(
        log, (std::vector<std::string>{"panel with a name long enough to live on the heap hidden", "panel destroyed"}));
    EXPECT_TRUE(watch.expired());
}

// Flows added while the runner walks its list wait for the next update, and flows that finish leave in place.
TEST_F(AsyncRunnerTest, FlowsStartedDuringAnUpdateRunNextUpdate) {
    std::vector<std::string> log;
    auto child = [](std::vector<std::string>& l) -> Task<> {
        l.push_back("child start " + std::to_string(Time::FrameCount()));
        co_await Yield();
        l.push_back("child resumed " + std::to_string(Time::FrameCount()));
    };
    // The child closure is passed by value so that it sits in the parent's frame and can still be
    // called after the first wait.
    auto parent = [](std::vector<std::string>& l, decltype(child) c) -> Task<> {
        co_await Yield();
        c(l).Forget();
        co_await Yield();
        l.push_back("parent resumed " + std::to_string(Time::FrameCount()));
    };
    Task<> p = parent(log, child);
    engine.RunFrames(2);
    // The parent resumes in frame 1 and starts the child, whose Yield registers before the
    // parent's second one. Both resume in frame 2, in that order, and the child does not resume in
    // frame 1.
    EXPECT_EQ(log, (std::vector<std::string>{"child start 1", "child resumed 2", "parent resumed 2"}));
}

}  // namespace
}  // namespace platform
