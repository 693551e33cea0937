/*
 * Checks when coroutines started through a Behaviour resume, stop and release their frames. The
 * routines append text with the current frame number to a log, and the tests step the engine and
 * compare it, so both order and frame are pinned down. A started routine runs to its first yield
 * inside StartCoroutine, and the engine's loop drives it from there. Handles matter to the
 * results: a stopped routine's locals live on until the last handle is dropped.
 */
#include "platform/engine/routines/RoutineRunner.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/routines/Routine.h"
#include "platform/tasks/AsyncTestSupport.h"

namespace platform {
namespace {

using Log = std::vector<std::string>;
using testing::MessageOf;

// Reads 0 until the first RunFrame, so entries ending in 0 were written during StartCoroutine.
std::string Frame() {
    return std::to_string(Time::FrameCount());
}

struct Host : Behaviour {};

class RoutineRunnerTest : public testing::AsyncFixture {
protected:
    // The base fixture is constructed first, so its engine is there when the host object is
    // created.
    RoutineRunnerTest() {
        hostObject = GameObject::Create("host");
        host = hostObject->AddComponent<Host>();
    }
    RoutineRunner& Runner() { return *RoutineRunner::Current(); }

    GameObject* hostObject;
    Host* host;
};

// With a start in frame 0 the entries fall in frames 0, 1, 2 and 17, the last being 2 plus the 15
// frames of 0.25 s. The log is held by reference and must outlive the routine.
Routine Steps(Log& log) {
    log.push_back("first " + Frame());
    co_yield nullptr;
    log.push_back("after null " + Frame());
    co_yield NextFrame{};
    log.push_back("after next frame " + Frame());
    co_yield WaitForSeconds{0.25};
    log.push_back("after seconds " + Frame());
}

TEST_F(RoutineRunnerTest, FirstStepRunsInsideStartAndTheYieldIsReadable) {
    Log log;
    Routine r = host->StartCoroutine(Steps(log));
    ASSERT_TRUE(r);
    EXPECT_EQ(log, (Log{"first 0"}));
    EXPECT_TRUE(r.Started());
    // Current shows the yield the routine is waiting on now. A yielded null reads as nothing, and
    // so does a finished routine.
    EXPECT_TRUE(r.Current().IsNothing());

    engine.RunFrame();
    EXPECT_EQ(log.back(), "after null 1");
    EXPECT_EQ(r.Current().kind, RoutineYieldKind::NextFrame);
    engine.RunFrame();
    EXPECT_EQ(log.back(), "after next frame 2");
    EXPECT_EQ(r.Current().kind, RoutineYieldKind::WaitForSeconds);
    EXPECT_DOUBLE_EQ(r.Current().seconds, 0.25);
    engine.RunFrames(15);  // 0.25 s = 15 frames
    EXPECT_EQ(log.back(), "after seconds 17");
    EXPECT_TRUE(r.Done());
    EXPECT_TRUE(r.Current().IsNothing());
    EXPECT_EQ(Runner().RunningCount(), 0u);
}

// Started from a behaviour's Update, a routine yielding null goes on next frame, not in this frame's routine pass.
struct StartsInUpdate : Behaviour {
    // Must be set before the first frame, as Update dereferences it.
    Log* log = nullptr;
    Routine routine;
    void Update() override {
        // The kept handle stops the next Update from starting a second routine.
        if (!routine) routine = StartCoroutine(Steps(*log));
    }
};

TEST_F(RoutineRunnerTest, YieldInTheFrameItStartsWaitsForTheNextFrame) {
    Log log;
    auto* starter = hostObject->AddComponent<StartsInUpdate>();
    starter->log = &log;
    engine.RunFrame();
    EXPECT_EQ(log, (Log{"first 1"}));
    engine.RunFrame();
    EXPECT_EQ(log.back(), "after null 2");
}

// Anything but WaitForSeconds takes the realtime branch. done is a reference to the caller's
// variable, which has to last until the routine ends or is stopped.
Routine Waits(RoutineYieldKind kind, double seconds, bool& done) {
    if (kind == RoutineYieldKind::WaitForSeconds)
        co_yield WaitForSeconds{seconds};
    else
        co_yield WaitForSecondsRealtime{seconds};
    done = true;
}

// At 60 frames per second 0.3 s is 18 frames. Half speed doubles the scaled wait to 36, and scale
// 0 never ends it, while the realtime wait takes 18 frames in either of its cases.
TEST_F(RoutineRunnerTest, TimedWaitsUseScaledOrWallClockTime) {
    struct Case {
        RoutineYieldKind kind;
        float timeScale;
        int frames;  // to finish a 0.3 s wait; -1: not within 120 frames
    };
    for (Case c :
         {Case{RoutineYieldKind::WaitForSeconds, 1.0f, 18}, Case{RoutineYieldKind::WaitForSecondsRealtime, 1.0f, 18},
          Case{RoutineYieldKind::WaitForSeconds, 0.0f, -1}, Case{RoutineYieldKind::WaitForSecondsRealtime, 0.0f, 18},
          Case{RoutineYieldKind::WaitForSeconds, 0.5f, 36}}) {
        Time::SetTimeScale(c.timeScale);
        bool done = false;
        Routine r = host->StartCoroutine(Waits(c.kind, 0.3, done));
        int frames = 0;
        // The cap lets the case that never finishes leave the loop; it is then reported as -1.
        while (!done && frames < 120) {
            engine.RunFrame();
            ++frames;
        }
        EXPECT_EQ(done ? frames : -1, c.frames) << static_cast<int>(c.kind) << " at scale " << c.timeScale;
        // done goes out of scope with this iteration, so a routine left waiting could later write
        // to a dead variable.
        host->StopCoroutine(r);
    }
}

Routine PhaseWaits(Log& log) {
    co_yield WaitForEndOfFrame{};
    log.push_back("end of frame " + Frame());
    co_yield WaitForFixedUpdate{};
    log.push_back("fixed " + Frame());
    co_yield WaitForEndOfFrame{};
    log.push_back("end of frame " + Frame());
}

TEST_F(RoutineRunnerTest, EndOfFrameAndFixedUpdateResumeInTheirPhases) {
    Log log;
    // Hooks write to the same log, which places the routine's steps relative to physics and
    // rendering within a frame.
    engine.Loop().AddHook(LoopPhase::PhysicsStep, 0, [&] { log.push_back("physics " + Frame()); });
    engine.Loop().AddHook(LoopPhase::Render, 0, [&] { log.push_back("render " + Frame()); });
    Routine r = host->StartCoroutine(PhaseWaits(log));
    engine.RunFrame();  // 1/60 s < one 0.02 s step: no physics in frame 1
    engine.RunFrame();
    // Frame 2 has accumulated 0.0333 s, enough for one step: the routine resumes after that
    // physics step and before the render, and its next wait still ends in the same frame.
    EXPECT_EQ(log, (Log{"render 1", "end of frame 1", "physics 2", "fixed 2", "render 2", "end of frame 2"}));
    EXPECT_TRUE(r.Done());
}

TEST_F(RoutineRunnerTest, FixedUpdateWaitHoldsWhileTimeScaleIsZero) {
    Log log;
    Routine r = host->StartCoroutine(PhaseWaits(log));
    engine.RunFrame();
    Time::SetTimeScale(0.0f);
    engine.RunFrames(30);
    EXPECT_EQ(log, (Log{"end of frame 1"}));
    Time::SetTimeScale(1.0f);
    // Two frames give 0.0333 s, enough for a 0.02 s step whatever was left over. The fixed step
    // and the following end of frame bring the log to three entries.
    engine.RunFrames(2);
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(RoutineRunnerTest, WaitUntilIsPolledOncePerFrameFromTheNextFrame) {
    int polls = 0;
    bool open = false;
    bool done = false;
    // State comes in as parameters, which are kept in the coroutine's frame. ready is a local
    // there, so it stays valid while the routine is suspended.
    auto body = [](int& p, bool& o, bool& d) -> Routine {
        auto ready = [&] {
            ++p;
            return o;
        };
        co_yield WaitUntil(ready);
        d = true;
    };
    // Polling follows frames, not game time, so a stopped clock doesn't hold it up.
    Time::SetTimeScale(0.0f);
    Routine r = host->StartCoroutine(body(polls, open, done));
    EXPECT_EQ(r.Current().kind, RoutineYieldKind::WaitUntil);
    // The condition isn't tried at the yield itself, only from the next frame on.
    EXPECT_EQ(polls, 0);
    engine.RunFrames(3);
    EXPECT_EQ(polls, 3);
    open = true;
    engine.RunFrame();
    EXPECT_TRUE(done);
}

// Needs the given number of resumes after its start: begun in frame 0 with 2, it ends in frame 2.
// A failing child throws there in place of its last entry.
Routine Child(Log& log, int frames, bool fail) {
    log.push_back("child starts " + Frame());
    for (int i = 0; i < frames; ++i)
        co_yield nullptr;
    if (fail) throw std::runtime_error("child failed");
    log.push_back("child ends " + Frame());
}

// The yield sits inside the try because a child's exception is rethrown at that point. The second
// yield comes after the handler, as a handler can't contain one.
Routine Parent(Log& log, bool childFails) {
    log.push_back("parent starts " + Frame());
    try {
        co_yield Child(log, 2, childFails);
    } catch (const std::runtime_error& e) {
        log.push_back(std::string("parent caught ") + e.what());
    }
    log.push_back("parent goes on " + Frame());
    co_yield nullptr;
    log.push_back("parent ends " + Frame());
}

TEST_F(RoutineRunnerTest, NestedRoutineRunsToItsEndFirst) {
    Log log;
    Routine r = host->StartCoroutine(Parent(log, false));
    EXPECT_EQ(log, (Log{"parent starts 0", "child starts 0"}));
    EXPECT_EQ(r.Current().kind, RoutineYieldKind::Routine);
    // The parent goes on in frame 2, the same frame in which its child ends, with no extra frame
    // between them.
    engine.RunFrames(2);
    EXPECT_EQ(log, (Log{"parent starts 0", "child starts 0", "child ends 2", "parent goes on 2"}));
    engine.RunFrame();
    EXPECT_EQ(log.back(), "parent ends 3");
    EXPECT_TRUE(unobserved.empty());
}

TEST_F(RoutineRunnerTest, NestedRoutineExceptionIsThrownAtTheParentsYield) {
    Log log;
    Routine r = host->StartCoroutine(Parent(log, true));
    engine.RunFrames(3);
    EXPECT_EQ(log, (Log{"parent starts 0", "child starts 0", "parent caught child failed", "parent goes on 2",
                        "parent ends 3"}));
    // The parent caught the exception, so it must not be reported as unobserved as well.
    EXPECT_TRUE(unobserved.empty());
}

TEST_F(RoutineRunnerTest, YieldingAStartedRoutineWaitsForIt) {
    Log log;
    Routine child = host->StartCoroutine(Child(log, 3, false));
    auto waiter = [](Log& l, Routine c) -> Routine {
        co_yield c;
        l.push_back("waiter resumes " + Frame());
    };
    // The waiter holds its handle to the child by value. The child was started on its own, and
    // here the waiter resumes one frame after it ends, unlike a parent that yields an unstarted
    // child.
    Routine r = host->StartCoroutine(waiter(log, child));
    engine.RunFrames(3);
    EXPECT_EQ(log.back(), "child ends 3");
    engine.RunFrame();
    EXPECT_EQ(log.back(), "waiter resumes 4");
}

// Locals of a routine's frame die when it is stopped and its last handle goes.
struct Marker {
    // Written to from the destructor, so the log has to outlive the coroutine's frame.
    Log& log;
    ~Marker() { log.push_back("frame freed"); }
};

// Never returns by itself; it ends only by being stopped. The marker's entry then shows when the
// frame is destroyed.
Routine Forever(Log& log) {
    Marker marker{log};
    for (;;) {
        log.push_back("tick " + Frame());
        co_yield nullptr;
    }
}

TEST_F(RoutineRunnerTest, StopEndsTheRoutineAndFreesItsFrame) {
    Log log;
    Routine r = host->StartCoroutine(Forever(log));
    engine.RunFrame();
    host->StopCoroutine(r);
    EXPECT_TRUE(r.Stopped());
    engine.RunFrames(2);
    EXPECT_EQ(log, (Log{"tick 0", "tick 1"}));
    // Stopping alone freed nothing, as the log above shows no such entry. r was the last handle,
    // so clearing it destroys the frame.
    r = nullptr;
    EXPECT_EQ(log.back(), "frame freed");
    EXPECT_EQ(Runner().RunningCount(), 0u);
}

TEST_F(RoutineRunnerTest, RoutineStoppingItsOwnHostEndsAtItsNextYield) {
    Log log;
    auto body = [](Log& l, Host* h) -> Routine {
        co_yield nullptr;
        // Can't cut off the step that is running: the next entry is still written, and the routine
        // ends at the following yield.
        h->StopAllCoroutines();
        l.push_back("still in the step");
        co_yield nullptr;
        l.push_back("never");
    };
    Routine r = host->StartCoroutine(body(log, host));
    Routine other = host->StartCoroutine(Forever(log));
    engine.RunFrames(3);
    // The other routine was stopped before its turn in frame 1.
    EXPECT_EQ(log, (Log{"tick 0", "still in the step"}));
    EXPECT_TRUE(r.Stopped());
    EXPECT_TRUE(other.Stopped());
}

TEST_F(RoutineRunnerTest, RoutinesEndWithTheirHost) {
    Log log;
    GameObject* second = GameObject::Create("second");
    Host* secondHost = second->AddComponent<Host>();
    Routine deactivated = host->StartCoroutine(Forever(log));
    Routine destroyed = secondHost->StartCoroutine(Forever(log));
    // Drops the two "tick 0" entries written by the starts.
    log.clear();
    hostObject->SetActive(false);
    Object::Destroy(second);
    engine.RunFrame();  // the destroyed object goes at the end of this frame
    // Only the host marked for destruction ticks, as it lives until the end of frame 1. The
    // deactivated one stopped at once.
    EXPECT_EQ(log, (Log{"tick 1"}));
    log.clear();
    engine.RunFrames(2);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(deactivated.Stopped());
    EXPECT_TRUE(destroyed.Stopped());
    // An inactive host starts nothing.
    EXPECT_FALSE(host->StartCoroutine(Forever(log)));
    // Not even "tick" is logged: the body of a refused routine never begins.
    EXPECT_TRUE(log.empty());
}

TEST_F(RoutineRunnerTest, ExceptionEndsTheRoutineAndIsReported) {
    auto body = []() -> Routine {
        co_yield nullptr;
        throw std::runtime_error("当前没有试用车辆");
    };
    Routine r = host->StartCoroutine(body());
    engine.RunFrame();
    // An exception counts as finished, not stopped. With no parent to receive it, it goes to the
    // unobserved list, text unchanged.
    EXPECT_TRUE(r.Done());
    ASSERT_EQ(unobserved.size(), 1u);
    EXPECT_EQ(MessageOf(unobserved[0]), "当前没有试用车辆");
    EXPECT_EQ(Runner().RunningCount(), 0u);
}

TEST_F(RoutineRunnerTest, NullAndRestartedRoutines) {
    Log log;
    EXPECT_FALSE(host->StartCoroutine(Routine{}));
    Routine r = host->StartCoroutine(Forever(log));
    // A routine can be started only once; a second start throws and leaves the first one running
    // until it is stopped below.
    EXPECT_THROW(host->StartCoroutine(r), std::logic_error);
    host->StopCoroutine(r);
}

TEST_F(RoutineRunnerTest, DestroyedRunnerFreesWhatItRuns) {
    Log log;
    Routine held;
    {
        // While it exists, this runner takes the place of the engine's one, so the start below is
        // counted here.
        RoutineRunner local;
        held = host->StartCoroutine(Forever(log));
        EXPECT_EQ(local.RunningCount(), 1u);
    }
    // The handle outlives the runner, so it can still be asked. It also keeps the coroutine's
    // frame alive, which is why the log shows no "frame freed".
    EXPECT_TRUE(held.Stopped());
    engine.RunFrame();
    EXPECT_EQ(log, (Log{"tick 0"}));
}

}  // namespace
}  // namespace platform
