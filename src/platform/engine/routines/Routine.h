#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

#include "platform/tasks/Waits.h"

namespace platform {

// What a routine may yield, besides `nullptr` (go on next frame), `NextFrame{}`, a `WaitUntil(predicate)` (polled
// once per frame after Update, from the next frame on) and a nested `Routine` (run to its end first).
struct WaitForSeconds {
    double seconds = 0.0;  // scaled game time
};
struct WaitForSecondsRealtime {
    double seconds = 0.0;  // wall clock
};
struct WaitForEndOfFrame {};
struct WaitForFixedUpdate {};

enum class RoutineYieldKind : std::uint8_t {
    None,  // yielded nullptr; also before the first step and once the routine has ended
    NextFrame,
    WaitForSeconds,
    WaitForSecondsRealtime,
    WaitForEndOfFrame,
    WaitForFixedUpdate,
    WaitUntil,
    Routine,
};

// The value a routine is currently yielding.
struct RoutineYield {
    RoutineYieldKind kind = RoutineYieldKind::None;
    double seconds = 0.0;  // for the two timed waits
    bool IsNothing() const { return kind == RoutineYieldKind::None; }
};

// A routine spanning frames: a generator coroutine returning Routine, run by the RoutineRunner on behalf of a
// host behaviour. A Routine is a shared handle to its coroutine frame (copies refer to the same routine; the frame
// goes with the last copy), so the one given to RoutineRunner::Start is also the handle to stop it by. The body
// does not run until it is started.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(std::nullptr_t) {}
    Routine(const Routine& other) noexcept;
    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(frame, other.frame);
        return *this;
    }
    ~Routine();

    explicit operator bool() const { return static_cast<bool>(frame); }
    friend bool operator==(const Routine& a, const Routine& b) { return a.frame == b.frame; }

    RoutineYield Current() const;
    bool Started() const;
    // The body has run to its end (or ended with an exception).
    bool Done() const;
    // Stopped before its end.
    bool Stopped() const;

private:
    friend class RoutineRunner;
    explicit Routine(Handle h) : frame(h) {}
    Handle frame;
};

struct Routine::promise_type {
    struct YieldAwaiter {
        promise_type* promise;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        // Hands the body an exception from what it waited on: a nested routine's, or its wait condition's.
        void await_resume() const;
    };

    Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    std::suspend_always final_suspend() const noexcept { return {}; }
    void return_void() noexcept { current = {}; }
    void unhandled_exception() noexcept {
        error = std::current_exception();
        current = {};
    }

    YieldAwaiter yield_value(std::nullptr_t) { return Wait(RoutineYieldKind::None); }
    YieldAwaiter yield_value(const NextFrame&) { return Wait(RoutineYieldKind::NextFrame); }
    YieldAwaiter yield_value(WaitForSeconds w) { return Wait(RoutineYieldKind::WaitForSeconds, w.seconds); }
    YieldAwaiter yield_value(WaitForSecondsRealtime w) {
        return Wait(RoutineYieldKind::WaitForSecondsRealtime, w.seconds);
    }
    YieldAwaiter yield_value(WaitForEndOfFrame) { return Wait(RoutineYieldKind::WaitForEndOfFrame); }
    YieldAwaiter yield_value(WaitForFixedUpdate) { return Wait(RoutineYieldKind::WaitForFixedUpdate); }
    YieldAwaiter yield_value(WaitUntil&& w) {
        condition = std::move(w.Condition());
        return Wait(RoutineYieldKind::WaitUntil);
    }
    // A routine only yields: awaiting a task wait inside one would hand its frame to the async runner.
    template <class Awaitable>
    void await_transform(Awaitable&&) = delete;
    // A routine not started yet runs as part of this one, its first step at once. One already started elsewhere
    // (say, the handle returned by Start) is only waited for, checked once per frame after Update.
    YieldAwaiter yield_value(Routine routine);

    YieldAwaiter Wait(RoutineYieldKind kind, double seconds = 0.0) {
        current = {kind, seconds};
        return {this};
    }

    RoutineYield current;
    std::function<bool()> condition;
    Routine nested;
    bool nestedExternal = false;
    std::exception_ptr error;     // escaped the body
    std::exception_ptr injected;  // to be thrown into the body at its current yield
    std::size_t references = 1;
    bool started = false;
    bool stopped = false;
};

}  // namespace platform
