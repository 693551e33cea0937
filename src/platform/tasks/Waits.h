#pragma once

#include <coroutine>
#include <functional>
#include <type_traits>

#include "platform/tasks/AsyncRunner.h"
#include "platform/tasks/CancellationToken.h"

namespace platform {

// The times that delays count, in seconds: the frame's scaled and unscaled deltas and the wall clock. The
// engine's Time sets it (tasks sit below the engine and never read it themselves); unset, delays never end.
struct DelayClock {
    double (*deltaTime)() = nullptr;
    double (*unscaledDeltaTime)() = nullptr;
    double (*realtimeSinceStartup)() = nullptr;
};
void SetDelayClock(const DelayClock& clock);

// Waits resumed by the current AsyncRunner. Await them where they are made: `co_await Delay(0.5);`.
// Each ends with OperationCanceledException when its token is cancelled (seen at the next runner update).

enum class DelayType : unsigned char {
    DeltaTime,          // scaled game time: frozen while the time scale is 0
    UnscaledDeltaTime,  // frame time ignoring the time scale
    Realtime,           // the wall clock (black-mask fades, stopwatches)
};

namespace detail {

// Slack for the float frame deltas adding up to a round duration.
inline constexpr double kDelayTolerance = 1e-6;

template <class Derived>
class RunnerAwaitable : public RunnerWait {
public:
    using RunnerWait::RunnerWait;
    bool await_ready() { return BeginAwait(static_cast<Derived*>(this)->ReadyNow()); }
    void await_suspend(std::coroutine_handle<> awaiting) {
        static_cast<Derived*>(this)->OnSuspend();
        Suspend(awaiting);
    }
    void await_resume() const { EndAwait(); }

    // Defaults a wait may hide.
    bool ReadyNow() const { return false; }
    void OnSuspend() {}
};

class FrameWait final : public RunnerAwaitable<FrameWait> {
public:
    FrameWait(int frames, CancellationToken token) : RunnerAwaitable(std::move(token)), remaining(frames) {}
    bool ReadyNow() const { return remaining <= 0; }
    bool Poll() override { return --remaining <= 0; }

private:
    int remaining;
};

class DelayWait final : public RunnerAwaitable<DelayWait> {
public:
    DelayWait(double seconds, DelayType type, CancellationToken token);
    void OnSuspend();
    bool Poll() override;

private:
    double duration;
    double elapsed = 0.0;
    double realtimeStart = 0.0;
    DelayType type;
};

}  // namespace detail

// Resumes at the next runner update (never inside the update that is running).
inline detail::FrameWait Yield(CancellationToken token = {}) {
    return {1, std::move(token)};
}

// The same as Yield(); also what a routine yields to go on at the next frame (`co_yield NextFrame{};`).
class NextFrame final : public detail::RunnerAwaitable<NextFrame> {
public:
    NextFrame() = default;
    explicit NextFrame(CancellationToken token) : RunnerAwaitable(std::move(token)) {}
    bool Poll() override { return true; }
};

// Resumes at the n-th runner update from now; n <= 0 does not suspend.
inline detail::FrameWait DelayFrame(int frames, CancellationToken token = {}) {
    return {frames, std::move(token)};
}

// Adds up the chosen time at each runner update after the one it began in and resumes once it reaches `seconds`
// (a wall-clock delay compares the clock against its start instead). Always suspends at least one update.
inline detail::DelayWait Delay(double seconds, DelayType type = DelayType::DeltaTime, CancellationToken token = {}) {
    return {seconds, type, std::move(token)};
}
inline detail::DelayWait Delay(double seconds, CancellationToken token) {
    return {seconds, DelayType::DeltaTime, std::move(token)};
}

// Polls the predicate once per runner update, starting with the next one, whatever the time scale; an exception
// from the predicate ends the wait and is thrown into the awaiter. A routine may yield one too; it is then polled
// once per frame after Update.
//
// The predicate must be a named object (`auto ready = [s] {...}; co_await WaitUntil(ready);`): g++ 12 destroys a
// temporary closure written inside a co_await or co_yield expression twice, which frees what it captured.
class WaitUntil final : public detail::RunnerAwaitable<WaitUntil> {
public:
    template <class F>
    requires std::is_invocable_r_v<bool, F&>
    explicit WaitUntil(F&& predicate, CancellationToken token = {})
        : RunnerAwaitable(std::move(token)), condition(predicate) {
        static_assert(std::is_lvalue_reference_v<F>,
                      "WaitUntil: bind the predicate to a local first (temporaries in co_await are unsafe on g++ 12)");
    }
    bool Poll() override { return condition(); }
    std::function<bool()>& Condition() { return condition; }

private:
    std::function<bool()> condition;
};

}  // namespace platform
