#pragma once

#include <coroutine>
#include <exception>
#include <vector>

#include "platform/tasks/CancellationToken.h"

namespace platform {

class AsyncRunner;

namespace detail {

// One suspended wait, living in the awaiting coroutine's frame for as long as it is suspended, so registering
// a wait allocates nothing.
class RunnerWait {
public:
    enum class Outcome : unsigned char { Pending, Completed, Canceled, Failed };

    RunnerWait() = default;
    explicit RunnerWait(CancellationToken t) : token(std::move(t)) {}
    RunnerWait(const RunnerWait&) = delete;
    RunnerWait& operator=(const RunnerWait&) = delete;

    // True once the wait is over. Called once per runner update, starting with the update after it suspended.
    virtual bool Poll() = 0;

    // Awaiter protocol shared by every wait. `ReadyNow` is the wait's own "no need to suspend" test.
    bool BeginAwait(bool readyNow);
    void Suspend(std::coroutine_handle<> awaiting);
    void EndAwait() const;

protected:
    ~RunnerWait() = default;

private:
    friend class platform::AsyncRunner;
    std::coroutine_handle<> handle;
    CancellationToken token;
    Outcome outcome = Outcome::Pending;
    std::exception_ptr error;
};

}  // namespace detail

// Resumes the coroutines waiting on frame yields, delays and polls, once per frame in the AsyncRunner phase:
//   loop.AddHook(LoopPhase::AsyncRunner, 0, [&] { runner.Update(); });
// Each Update polls every wait registered before it began, in registration order, and resumes those that are
// over; a wait registered during an Update is first polled at the next one.
// A cancelled token is seen at the next Update. When the runner is destroyed, every wait still pending on it is
// resumed at once with OperationCanceledException (so detached flows unwind and free their frames); a wait begun
// while no runner exists ends the same way without suspending.
// The steady-state Update allocates nothing: its lists keep their capacity.
class AsyncRunner {
public:
    AsyncRunner();
    ~AsyncRunner();
    AsyncRunner(const AsyncRunner&) = delete;
    AsyncRunner& operator=(const AsyncRunner&) = delete;

    // The runner that new waits register with: the last one constructed and not yet destroyed.
    static AsyncRunner* Current() { return current; }

    void Update();

    // Waits currently suspended on this runner.
    std::size_t PendingCount() const { return active.size() + incoming.size(); }

private:
    friend class detail::RunnerWait;
    void Add(detail::RunnerWait* wait) { incoming.push_back(wait); }

    static inline AsyncRunner* current = nullptr;
    AsyncRunner* previous = nullptr;
    std::vector<detail::RunnerWait*> active;
    std::vector<detail::RunnerWait*> incoming;
};

}  // namespace platform
