#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/tasks/OperationCanceledException.h"
#include "platform/tasks/Task.h"

namespace platform {

namespace detail {

enum class CompletionStatus : unsigned char { Pending, Succeeded, Faulted, Canceled };

struct CompletionCoreBase {
    CompletionStatus status = CompletionStatus::Pending;
    std::exception_ptr error;
    std::vector<std::coroutine_handle<>> waiters;

    // Resumes every waiter inline, in the order they started waiting.
    void ResumeWaiters() {
        std::vector<std::coroutine_handle<>> resuming = std::move(waiters);
        waiters.clear();
        for (std::coroutine_handle<> waiter : resuming)
            waiter.resume();
    }
    bool TryFail(std::exception_ptr e, CompletionStatus s) {
        if (status != CompletionStatus::Pending) return false;
        status = s;
        error = std::move(e);
        ResumeWaiters();
        return true;
    }
    void ThrowIfNotSucceeded() const {
        if (status == CompletionStatus::Faulted) std::rethrow_exception(error);
        if (status == CompletionStatus::Canceled) throw OperationCanceledException();
    }
};

template <class T>
struct CompletionCore : CompletionCoreBase {
    std::optional<T> value;
    template <class U>
    bool TrySucceed(U&& v) {
        if (status != CompletionStatus::Pending) return false;
        value.emplace(std::forward<U>(v));
        status = CompletionStatus::Succeeded;
        ResumeWaiters();
        return true;
    }
    T Result() const {
        ThrowIfNotSucceeded();
        return *value;
    }
};

template <>
struct CompletionCore<void> : CompletionCoreBase {
    bool TrySucceed() {
        if (status != CompletionStatus::Pending) return false;
        status = CompletionStatus::Succeeded;
        ResumeWaiters();
        return true;
    }
    void Result() const { ThrowIfNotSucceeded(); }
};

template <class T>
struct CompletionAwaiter {
    CompletionCore<T>* core;
    bool await_ready() const noexcept { return core->status != CompletionStatus::Pending; }
    void await_suspend(std::coroutine_handle<> awaiting) const { core->waiters.push_back(awaiting); }
    T await_resume() const { return core->Result(); }
};

// Held only by the sources. When the last source goes, nobody can complete the core any more: its waiters are
// cancelled rather than left suspended for ever.
template <class T>
struct CompletionOwner {
    std::shared_ptr<CompletionCore<T>> core = std::make_shared<CompletionCore<T>>();
    CompletionOwner() = default;
    CompletionOwner(const CompletionOwner&) = delete;
    CompletionOwner& operator=(const CompletionOwner&) = delete;
    ~CompletionOwner() {
        std::shared_ptr<CompletionCore<T>> keep = core;
        keep->TryFail(nullptr, CompletionStatus::Canceled);
    }
};

}  // namespace detail

// A task completed by hand. Copies share one state (pass it into a callback by value).
// Completing it resumes every awaiter inline, inside the completing call, in the order they began to await;
// later awaiters do not suspend. Only the first completion counts (the Try... calls return false after).
// A source whose last copy is destroyed while pending cancels its awaiters (OperationCanceledException).
// The result is copied to each awaiter, so T must be copyable.
template <class T = void>
class CompletionSource {
public:
    CompletionSource() : owner(std::make_shared<detail::CompletionOwner<T>>()) {}

    platform::Task<T> Task() const { return Await(owner->core); }

    template <class U = T>
    requires(!std::is_void_v<T>) bool TrySetResult(U&& value) const {
        std::shared_ptr<detail::CompletionCore<T>> core = owner->core;
        return core->TrySucceed(std::forward<U>(value));
    }
    bool TrySetResult() const requires std::is_void_v<T> {
        std::shared_ptr<detail::CompletionCore<T>> core = owner->core;
        return core->TrySucceed();
    }
    bool TrySetException(std::exception_ptr error) const {
        std::shared_ptr<detail::CompletionCore<T>> core = owner->core;
        return core->TryFail(std::move(error), detail::CompletionStatus::Faulted);
    }
    bool TrySetCanceled() const {
        std::shared_ptr<detail::CompletionCore<T>> core = owner->core;
        return core->TryFail(nullptr, detail::CompletionStatus::Canceled);
    }

    bool IsCompleted() const { return owner->core->status != detail::CompletionStatus::Pending; }

private:
    static platform::Task<T> Await(std::shared_ptr<detail::CompletionCore<T>> core) {
        if constexpr (std::is_void_v<T>) {
            co_await detail::CompletionAwaiter<T>{core.get()};
        } else {
            co_return co_await detail::CompletionAwaiter<T>{core.get()};
        }
    }

    std::shared_ptr<detail::CompletionOwner<T>> owner;
};

}  // namespace platform
