#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <stdexcept>
#include <utility>

#include "platform/tasks/UnobservedErrors.h"

namespace platform {

// An asynchronous flow: a coroutine returning Task<T> (or Task<> for no result).
//
// - Starts eagerly: the body runs inside the call up to its first real suspension (or to its end).
// - Awaiting a completed task does not suspend. An awaited task hands its result, or rethrows its exception,
//   into the awaiter. Await a task once.
// - Move-only. Exactly one owner of the coroutine frame at any time:
//     * while a Task object refers to the frame, the Task owns it;
//     * Forget(), or destroying a Task whose body has not finished, detaches the frame: it keeps running and frees
//       itself when the body ends; an exception that ends a detached body goes to the unobserved-error hook;
//     * destroying a Task whose body has finished frees the frame; an exception it held that nobody read
//       (await or GetResult) goes to the unobserved-error hook.
//   A suspended frame is therefore never destroyed from outside, only resumed; whatever it waits on (runner,
//   completion source) must resume it eventually, with a result or a cancellation.
// - Locals of the body live in the frame. A flow that may outlive the object that started it keeps a
//   shared_ptr to that object in the frame (a parameter or a local), never a raw `this` alone; coroutines are
//   never capturing lambdas (the captures die with the lambda object, not with the frame).
template <class T = void>
class Task;

namespace detail {

class TaskPromiseBase {
public:
    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        template <class Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> frame) noexcept {
            TaskPromiseBase& promise = frame.promise();
            if (promise.continuation) return promise.continuation;
            if (promise.detached) {
                std::exception_ptr error = std::move(promise.error);
                frame.destroy();
                if (error) ReportUnobservedError(error);
            }
            return std::noop_coroutine();
        }
        void await_resume() const noexcept {}
    };

    std::suspend_never initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void unhandled_exception() noexcept { error = std::current_exception(); }

    std::coroutine_handle<> continuation;
    std::exception_ptr error;
    bool detached = false;
    bool observed = false;
};

template <class Promise>
void ReleaseTaskFrame(std::coroutine_handle<Promise> frame) noexcept {
    Promise& promise = frame.promise();
    if (frame.done()) {
        std::exception_ptr error = promise.observed ? nullptr : std::move(promise.error);
        frame.destroy();
        if (error) ReportUnobservedError(error);
    } else {
        promise.detached = true;
        promise.continuation = nullptr;
    }
}

template <class Promise>
void RethrowIfFailed(std::coroutine_handle<Promise> frame) {
    if (!frame) throw std::logic_error("awaiting an empty Task");
    Promise& promise = frame.promise();
    promise.observed = true;
    if (promise.error) std::rethrow_exception(promise.error);
}

template <class Promise>
struct TaskAwaiter {
    std::coroutine_handle<Promise> frame;
    bool await_ready() const noexcept { return !frame || frame.done(); }
    void await_suspend(std::coroutine_handle<> awaiting) const noexcept { frame.promise().continuation = awaiting; }
};

}  // namespace detail

template <class T>
class [[nodiscard]] Task {
public:
    struct promise_type : detail::TaskPromiseBase {
        Task get_return_object() noexcept { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        template <class U = T>
        void return_value(U&& v) {
            value.emplace(std::forward<U>(v));
        }
        std::optional<T> value;
    };

    Task() = default;
    Task(Task&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Release();
            frame = std::exchange(other.frame, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Release(); }

    bool Valid() const { return static_cast<bool>(frame); }
    bool IsCompleted() const { return frame && frame.done(); }
    bool IsFaulted() const { return IsCompleted() && frame.promise().error; }

    // The result of a completed task (rethrows its exception). Throws std::logic_error while it is running.
    T& GetResult() {
        if (!IsCompleted()) throw std::logic_error("Task is not completed");
        detail::RethrowIfFailed(frame);
        return *frame.promise().value;
    }

    // Detaches the flow: it runs on and its escaping exception goes to the unobserved-error hook.
    void Forget() { Release(); }

    auto operator co_await() const noexcept {
        struct Awaiter : detail::TaskAwaiter<promise_type> {
            T await_resume() const {
                detail::RethrowIfFailed(this->frame);
                return std::move(*this->frame.promise().value);
            }
        };
        return Awaiter{{frame}};
    }

private:
    explicit Task(std::coroutine_handle<promise_type> f) : frame(f) {}
    void Release() noexcept {
        if (frame) detail::ReleaseTaskFrame(std::exchange(frame, {}));
    }

    std::coroutine_handle<promise_type> frame;
};

template <>
class [[nodiscard]] Task<void> {
public:
    struct promise_type : detail::TaskPromiseBase {
        Task get_return_object() noexcept { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        void return_void() const noexcept {}
    };

    Task() = default;
    Task(Task&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Release();
            frame = std::exchange(other.frame, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Release(); }

    bool Valid() const { return static_cast<bool>(frame); }
    bool IsCompleted() const { return frame && frame.done(); }
    bool IsFaulted() const { return IsCompleted() && frame.promise().error; }

    void GetResult() {
        if (!IsCompleted()) throw std::logic_error("Task is not completed");
        detail::RethrowIfFailed(frame);
    }

    void Forget() { Release(); }

    auto operator co_await() const noexcept {
        struct Awaiter : detail::TaskAwaiter<promise_type> {
            void await_resume() const { detail::RethrowIfFailed(this->frame); }
        };
        return Awaiter{{frame}};
    }

private:
    explicit Task(std::coroutine_handle<promise_type> f) : frame(f) {}
    void Release() noexcept {
        if (frame) detail::ReleaseTaskFrame(std::exchange(frame, {}));
    }

    std::coroutine_handle<promise_type> frame;
};

}  // namespace platform
