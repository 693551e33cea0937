#pragma once

#include <coroutine>
#include <cstddef>
#include <exception>
#include <memory>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/tasks/Task.h"

namespace platform {

namespace detail {

// Shared by a WhenAll and the small watcher flows, one per task, that wait for its parts. Whoever finishes last
// (or fails first) resumes the WhenAll; parts that fail after the first failure are dropped.
struct WhenAllJoin {
    std::size_t remaining = 0;
    std::exception_ptr error;
    std::coroutine_handle<> waiter;

    void Arrive() {
        if (--remaining == 0) Wake();
    }
    void Fail(std::exception_ptr e) {
        if (!error) {
            error = std::move(e);
            Wake();
        }
        Arrive();
    }
    void Wake() {
        if (waiter) std::exchange(waiter, {}).resume();
    }

    struct Awaiter {
        WhenAllJoin* join;
        bool await_ready() const noexcept { return join->remaining == 0 || join->error; }
        void await_suspend(std::coroutine_handle<> awaiting) const noexcept { join->waiter = awaiting; }
        void await_resume() const {
            if (join->error) std::rethrow_exception(join->error);
        }
    };
    Awaiter operator co_await() noexcept { return {this}; }
};

template <class T>
struct WhenAllState : WhenAllJoin {
    std::vector<std::optional<T>> results;
};

template <>
struct WhenAllState<void> : WhenAllJoin {};

template <class T>
Task<> WatchWhenAllPart(Task<T> part, std::shared_ptr<WhenAllState<T>> state, std::size_t index) {
    try {
        if constexpr (std::is_void_v<T>) {
            co_await part;
        } else {
            state->results[index].emplace(co_await part);
        }
    } catch (...) {
        state->Fail(std::current_exception());
        co_return;
    }
    state->Arrive();
}

template <class... Ts>
struct WhenAllTupleState : WhenAllJoin {
    std::tuple<std::optional<Ts>...> results;
};

template <std::size_t I, class T, class State>
Task<> WatchWhenAllTuplePart(Task<T> part, std::shared_ptr<State> state) {
    try {
        std::get<I>(state->results).emplace(co_await part);
    } catch (...) {
        state->Fail(std::current_exception());
        co_return;
    }
    state->Arrive();
}

template <class... Ts, std::size_t... Is>
Task<std::tuple<Ts...>> WhenAllTuple(std::index_sequence<Is...>, Task<Ts>... tasks) {
    auto state = std::make_shared<WhenAllTupleState<Ts...>>();
    state->remaining = sizeof...(Ts) + 1;
    (WatchWhenAllTuplePart<Is>(std::move(tasks), state).Forget(), ...);
    state->Arrive();
    co_await *state;
    co_return std::tuple<Ts...>(std::move(*std::get<Is>(state->results))...);
}

}  // namespace detail

// Completes when every task has completed, with the results in the order of the tasks. The first exception
// among them fails the whole at once; the other tasks run on and their later exceptions are dropped.
template <class T>
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    auto state = std::make_shared<detail::WhenAllState<T>>();
    state->results.resize(tasks.size());
    // One extra arrival for this flow, so parts that complete inside the loop cannot wake it early.
    state->remaining = tasks.size() + 1;
    for (std::size_t i = 0; i < tasks.size(); ++i)
        detail::WatchWhenAllPart(std::move(tasks[i]), state, i).Forget();
    state->Arrive();
    co_await *state;
    std::vector<T> results;
    results.reserve(state->results.size());
    for (std::optional<T>& r : state->results)
        results.push_back(std::move(*r));
    co_return results;
}

inline Task<> WhenAll(std::vector<Task<>> tasks) {
    auto state = std::make_shared<detail::WhenAllState<void>>();
    state->remaining = tasks.size() + 1;
    for (std::size_t i = 0; i < tasks.size(); ++i)
        detail::WatchWhenAllPart(std::move(tasks[i]), state, i).Forget();
    state->Arrive();
    co_await *state;
}

// Two or more tasks of different result types (none of them void) → a tuple of their results.
template <class T1, class T2, class... Ts>
requires(!std::is_void_v<T1> && !std::is_void_v<T2> &&
         (!std::is_void_v<Ts> && ...)) Task<std::tuple<T1, T2, Ts...>> WhenAll(Task<T1> first, Task<T2> second,
                                                                               Task<Ts>... rest) {
    return detail::WhenAllTuple(std::index_sequence_for<T1, T2, Ts...>{}, std::move(first), std::move(second),
                                std::move(rest)...);
}

}  // namespace platform
