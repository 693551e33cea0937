/*
 * Checks the life of a task: it starts eagerly, suspends on a completion source, and ends with a
 * value, an error or a cancellation. Completion sources stand in for outside events, so completing
 * one resumes the waiting flow inside that call and no frames have to run. Small coroutines log
 * their progress to show the order of execution. The error tests rely on the fixture's handler,
 * which collects the errors that no one awaited or read.
 */
#include "platform/tasks/Task.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/tasks/AsyncTestSupport.h"
#include "platform/tasks/CompletionSource.h"
#include "platform/tasks/OperationCanceledException.h"

namespace platform {
namespace {

using testing::MessageOf;

class TaskTest : public testing::AsyncFixture {};

Task<int> Immediate(std::vector<std::string>& log, int value) {
    log.push_back("immediate");
    co_return value;
}

// The source is taken by value, so the frame holds a copy of it while suspended; the two log
// entries show which side of the wait has run.
Task<int> WaitsFor(CompletionSource<int> source, std::vector<std::string>& log) {
    log.push_back("before");
    int v = co_await source.Task();
    log.push_back("after");
    co_return v * 2;
}

TEST_F(TaskTest, RunsEagerlyUpToItsFirstSuspension) {
    std::vector<std::string> log;
    CompletionSource<int> source;
    Task<int> task = WaitsFor(source, log);
    EXPECT_EQ(log, (std::vector<std::string>{"before"}));
    EXPECT_FALSE(task.IsCompleted());
    // Reading a pending task throws instead of blocking until a result is there.
    EXPECT_THROW(task.GetResult(), std::logic_error);

    source.TrySetResult(21);
    // The rest of the body ran inside TrySetResult, so the doubled value, 21 · 2 = 42, can be read
    // straight away.
    EXPECT_EQ(log, (std::vector<std::string>{"before", "after"}));
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.GetResult(), 42);
}

TEST_F(TaskTest, AwaitingACompletedTaskDoesNotSuspend) {
    std::vector<std::string> log;
    auto outer = [](std::vector<std::string>& l) -> Task<int> {
        Task<int> inner = Immediate(l, 5);
        l.push_back(inner.IsCompleted() ? "inner done" : "inner pending");
        int a = co_await inner;
        int b = co_await Immediate(l, 6);
        l.push_back("outer done");
        co_return a + b;
    };
    Task<int> task = outer(log);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.GetResult(), 11);
    // No other entries come between these, and no source or frame was needed: both inner tasks
    // ended during their own calls, giving 5 + 6 = 11.
    EXPECT_EQ(log, (std::vector<std::string>{"immediate", "inner done", "immediate", "outer done"}));
}

// The message is taken by value because the body reads it after a suspension; a reference to the
// caller's temporary string could dangle by then.
Task<> ThrowsAfter(CompletionSource<> source, std::string message) {
    co_await source.Task();
    throw std::runtime_error(message);
}

TEST_F(TaskTest, AwaitedTaskRethrowsIntoItsAwaiter) {
    CompletionSource<> source;
    std::string caught;
    auto catcher = [](CompletionSource<> s, std::string& out) -> Task<> {
        try {
            co_await ThrowsAfter(s, "没有CarList");
        } catch (const std::runtime_error& e) {
            out = e.what();
        }
    };
    auto passer = [](CompletionSource<> s) -> Task<int> {
        co_await ThrowsAfter(s, "passed on");
        co_return 1;
    };
    Task<> caughtTask = catcher(source, caught);
    Task<int> passedTask = passer(source);
    source.TrySetResult();

    EXPECT_EQ(caught, "没有CarList");
    EXPECT_TRUE(caughtTask.IsCompleted());
    // The catcher handled the error, so its own task ends normally. The passer let it through, so
    // the error becomes the result of the passer's task.
    EXPECT_FALSE(caughtTask.IsFaulted());
    ASSERT_TRUE(passedTask.IsFaulted());
    // Reading the result counts as observing the error, which is why nothing is reported when the
    // tasks are destroyed.
    EXPECT_THROW(passedTask.GetResult(), std::runtime_error);
    EXPECT_TRUE(unobserved.empty());
}

TEST_F(TaskTest, ErrorsNobodyObservesGoToTheHook) {
    CompletionSource<> source;
    // Forgotten while suspended: reported when it fails later.
    ThrowsAfter(source, "forgotten").Forget();
    // Destroyed while suspended: the flow keeps running, as if forgotten.
    { Task<> dropped = ThrowsAfter(source, "dropped"); }
    // Neither flow has failed yet: dropping or forgetting a pending task is not an error in
    // itself.
    EXPECT_TRUE(unobserved.empty());
    // Both detached flows fail inside this call, in the order they began waiting, which fixes the
    // first two entries checked below.
    source.TrySetResult();
    // Failed at once and destroyed without being awaited.
    { Task<> failedAtOnce = ThrowsAfter(source, "never read"); }
    // Read, so not reported.
    {
        // The source is already completed, so the flow throws during the call and the task is
        // faulted from the start.
        Task<> read = ThrowsAfter(source, "read");
        EXPECT_THROW(read.GetResult(), std::runtime_error);
    }

    ASSERT_EQ(unobserved.size(), 3u);
    EXPECT_EQ(MessageOf(unobserved[0]), "forgotten");
    EXPECT_EQ(MessageOf(unobserved[1]), "dropped");
    EXPECT_EQ(MessageOf(unobserved[2]), "never read");
    EXPECT_EQ(UnobservedErrorCount(), 3);
}

TEST_F(TaskTest, CancellationAndSuccessAreNotReported) {
    CompletionSource<> canceled;
    CompletionSource<> succeeded;
    auto waits = [](CompletionSource<> s) -> Task<> { co_await s.Task(); };
    waits(canceled).Forget();
    waits(succeeded).Forget();
    // The cancelled flow ends with an exception that no one awaits, yet cancellation is left out
    // of both the handler and the count.
    canceled.TrySetCanceled();
    succeeded.TrySetResult();
    EXPECT_TRUE(unobserved.empty());
    EXPECT_EQ(UnobservedErrorCount(), 0);
}

TEST_F(TaskTest, AThrowingHandlerIsContained) {
    // Replaces the fixture's recording handler for this test; TearDown puts back the one that was
    // set before the fixture.
    SetUnobservedErrorHandler([](std::exception_ptr) { throw std::logic_error("handler broke"); });
    CompletionSource<> source;
    ThrowsAfter(source, "x").Forget();
    // The flow fails and the handler throws within this call. Neither exception may reach the code
    // that completes the source, and the error is still counted.
    EXPECT_NO_THROW(source.TrySetResult());
    EXPECT_EQ(UnobservedErrorCount(), 1);
}

// A detached flow owns its frame: locals live until the body ends, then go (LeakSanitizer checks the frame).
TEST_F(TaskTest, DetachedFlowFreesItsFrameWhenItEnds) {
    auto marker = std::make_shared<int>(7);
    std::weak_ptr<int> watch = marker;
    CompletionSource<> source;
    auto holds = [](std::shared_ptr<int> held, CompletionSource<> s) -> Task<> {
        co_await s.Task();
        *held += 1;
    };
    // Moving the pointer in leaves the flow as sole owner, so the weak pointer shows directly
    // whether the frame still exists.
    holds(std::move(marker), source).Forget();
    EXPECT_FALSE(watch.expired());
    source.TrySetResult();
    EXPECT_TRUE(watch.expired());
}

TEST_F(TaskTest, MovedTaskKeepsItsFlow) {
    CompletionSource<int> source;
    std::vector<std::string> log;
    Task<int> first = WaitsFor(source, log);
    Task<int> second = std::move(first);
    // The flow now belongs to the second task alone, which receives 4 · 2 = 8; the first is left
    // empty.
    EXPECT_FALSE(first.Valid());
    source.TrySetResult(4);
    EXPECT_EQ(second.GetResult(), 8);
}

}  // namespace
}  // namespace platform
