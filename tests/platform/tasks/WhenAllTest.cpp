/*
 * Checks how several tasks are combined into one that yields a vector, a tuple or no value. The
 * parts come from completion sources, which the tests complete in a chosen order, or from
 * coroutines that are done at once. The combined task advances inside those completion calls, so
 * its state can be checked after each step without running frames.
 */
#include "platform/tasks/WhenAll.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "platform/tasks/AsyncTestSupport.h"
#include "platform/tasks/CompletionSource.h"

namespace platform {
namespace {

using testing::MessageOf;

class WhenAllTest : public testing::AsyncFixture {};

// With no wait in the body, the returned task is already complete, which lets the tests mix
// finished and pending parts.
Task<int> Completed(int v) {
    co_return v;
}

TEST_F(WhenAllTest, ResultsComeInRequestOrderWhateverTheCompletionOrder) {
    std::vector<CompletionSource<int>> sources(3);
    std::vector<Task<int>> tasks;
    for (auto& s : sources)
        tasks.push_back(s.Task());
    tasks.push_back(Completed(40));
    Task<std::vector<int>> all = WhenAll(std::move(tasks));

    sources[2].TrySetResult(30);
    sources[0].TrySetResult(10);
    // Three of the four parts are done, but the second source is still open.
    EXPECT_FALSE(all.IsCompleted());
    sources[1].TrySetResult(20);
    ASSERT_TRUE(all.IsCompleted());
    // The completion order was 40, 30, 10, 20, yet each value sits at the index its task had in
    // the input.
    EXPECT_EQ(all.GetResult(), (std::vector<int>{10, 20, 30, 40}));
}

TEST_F(WhenAllTest, AllCompletedOrEmptyCompletesAtOnce) {
    std::vector<Task<int>> done;
    done.push_back(Completed(1));
    done.push_back(Completed(2));
    Task<std::vector<int>> all = WhenAll(std::move(done));
    ASSERT_TRUE(all.IsCompleted());
    EXPECT_EQ(all.GetResult(), (std::vector<int>{1, 2}));

    // With no parts there is nothing that could complete the whole later, so it has to be complete
    // on return.
    Task<> none = WhenAll(std::vector<Task<>>{});
    EXPECT_TRUE(none.IsCompleted());
}

// The first failure fails the whole at once, even while an earlier task is still pending; later failures of the
// other parts are swallowed, not reported as unobserved.
TEST_F(WhenAllTest, FirstFailureFailsAtOnce) {
    CompletionSource<> slow, failing, failingLater;
    std::vector<Task<>> tasks;
    tasks.push_back(slow.Task());
    tasks.push_back(failing.Task());
    tasks.push_back(failingLater.Task());
    Task<> all = WhenAll(std::move(tasks));

    failing.TrySetException(std::make_exception_ptr(std::runtime_error("first")));
    // The slow task, first in the list, is still pending here, so the failure did not wait for its
    // turn.
    ASSERT_TRUE(all.IsFaulted());
    try {
        all.GetResult();
        // Reached only if GetResult returns without throwing, which would otherwise let the test
        // pass unnoticed.
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "first");
    }
    // The whole has already settled on the first error, so this one has no awaiter left to receive
    // it.
    failingLater.TrySetException(std::make_exception_ptr(std::runtime_error("second")));
    slow.TrySetResult();
    // The streamed message is evaluated only when the expectation fails, so front() is not called
    // on an empty vector.
    EXPECT_TRUE(unobserved.empty()) << MessageOf(unobserved.front());
}

TEST_F(WhenAllTest, TwoTypesGiveATuple) {
    CompletionSource<std::string> name;
    // One part is already done and the other pending, so the tuple has to wait for the string
    // while keeping the 5.
    Task<std::tuple<int, std::string>> both = WhenAll(Completed(5), name.Task());
    EXPECT_FALSE(both.IsCompleted());
    name.TrySetResult("car");
    ASSERT_TRUE(both.IsCompleted());
    EXPECT_EQ(both.GetResult(), std::make_tuple(5, std::string("car")));
}

}  // namespace
}  // namespace platform
