#include "platform/tasks/CompletionSource.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/tasks/AsyncTestSupport.h"
#include "platform/tasks/OperationCanceledException.h"

namespace platform {
namespace {

class CompletionSourceTest : public testing::AsyncFixture {};

Task<> Logs(CompletionSource<std::string> source, std::vector<std::string>& log, std::string name) {
    std::string value = co_await source.Task();
    log.push_back(name + ":" + value);
}

TEST_F(CompletionSourceTest, CompletingResumesEveryAwaiterInlineInOrder) {
    CompletionSource<std::string> source;
    std::vector<std::string> log;
    Task<> a = Logs(source, log, "a");
    Task<> b = Logs(source, log, "b");
    EXPECT_TRUE(log.empty());

    log.push_back("set");
    EXPECT_TRUE(source.TrySetResult("go"));
    log.push_back("returned");
    EXPECT_EQ(log, (std::vector<std::string>{"set", "a:go", "b:go", "returned"}));
    EXPECT_TRUE(a.IsCompleted() && b.IsCompleted());

    // Only the first completion counts; a late awaiter gets the result without suspending.
    EXPECT_FALSE(source.TrySetResult("again"));
    EXPECT_FALSE(source.TrySetCanceled());
    Task<> late = Logs(source, log, "late");
    EXPECT_TRUE(late.IsCompleted());
    EXPECT_EQ(log.back(), "late:go");
}

TEST_F(CompletionSourceTest, CopiesShareOneState) {
    CompletionSource<int> source;
    std::optional<int> got;
    auto waits = [](CompletionSource<int> s, std::optional<int>& out) -> Task<> { out = co_await s.Task(); };
    Task<> t = waits(source, got);
    CompletionSource<int> copy = source;
    copy.TrySetResult(3);
    EXPECT_EQ(got, 3);
    EXPECT_TRUE(source.IsCompleted());
}

struct Outcome {
    std::string kind;
    std::string message;
};

Task<> Records(Task<int> task, Outcome& out) {
    try {
        int v = co_await task;
        out = {"value", std::to_string(v)};
    } catch (const OperationCanceledException&) {
        out = {"canceled", ""};
    } catch (const std::exception& e) {
        out = {"error", e.what()};
    }
}

TEST_F(CompletionSourceTest, ExceptionsAndCancellationReachTheAwaiters) {
    CompletionSource<int> failing;
    CompletionSource<int> canceled;
    Outcome failed, cancel;
    Task<> f = Records(failing.Task(), failed);
    Task<> c = Records(canceled.Task(), cancel);
    failing.TrySetException(std::make_exception_ptr(std::runtime_error("load failed")));
    canceled.TrySetCanceled();
    EXPECT_EQ(failed.kind, "error");
    EXPECT_EQ(failed.message, "load failed");
    EXPECT_EQ(cancel.kind, "canceled");
    EXPECT_TRUE(unobserved.empty());
}

// Nobody can complete a source whose every copy is gone: its awaiters are cancelled instead of hanging for ever.
// (A flow that keeps a copy of the source in its own frame keeps it alive, of course.)
TEST_F(CompletionSourceTest, DroppingTheLastSourceCancelsItsAwaiters) {
    Outcome out;
    Task<> waiting;
    {
        CompletionSource<int> source;
        waiting = Records(source.Task(), out);
        CompletionSource<int> copy = source;
    }
    EXPECT_TRUE(waiting.IsCompleted());
    EXPECT_EQ(out.kind, "canceled");
}

// A system owning a source may be removed by an awaiter resumed inside TrySetResult: the call must not touch the
// source after that, and the other awaiters still get the result.
TEST_F(CompletionSourceTest, AwaiterMayDestroyTheSourceWhileBeingResumed) {
    auto holder = std::make_unique<CompletionSource<int>>();
    Outcome first, second;
    auto dropper = [](Task<int> t, std::unique_ptr<CompletionSource<int>>& h, Outcome& out) -> Task<> {
        int v = co_await t;
        h.reset();
        out = {"value", std::to_string(v)};
    };
    auto keeper = [](Task<int> t, Outcome& out) -> Task<> {
        int v = co_await t;
        out = {"value", std::to_string(v)};
    };
    Task<> a = dropper(holder->Task(), holder, first);
    Task<> b = keeper(holder->Task(), second);
    holder->TrySetResult(9);
    EXPECT_EQ(holder, nullptr);
    EXPECT_EQ(first.message, "9");
    EXPECT_EQ(second.message, "9");
}

}  // namespace
}  // namespace platform
