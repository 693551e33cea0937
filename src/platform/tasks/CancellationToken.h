#pragma once

#include <memory>

#include "platform/tasks/OperationCanceledException.h"

namespace platform {

namespace detail {
struct CancellationState {
    bool canceled = false;
};
}  // namespace detail

// Read side of a cancellation: waits poll it at each runner update. A default token is never cancelled.
class CancellationToken {
public:
    CancellationToken() = default;
    static CancellationToken None() { return {}; }

    bool IsCancellationRequested() const { return state && state->canceled; }
    bool CanBeCanceled() const { return state != nullptr; }
    void ThrowIfCancellationRequested() const {
        if (IsCancellationRequested()) throw OperationCanceledException();
    }

private:
    friend class CancellationTokenSource;
    explicit CancellationToken(std::shared_ptr<const detail::CancellationState> s) : state(std::move(s)) {}
    std::shared_ptr<const detail::CancellationState> state;
};

}  // namespace platform
