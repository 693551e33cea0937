#pragma once

#include <memory>

#include "platform/tasks/CancellationToken.h"

namespace platform {

// Write side of a cancellation. Copies share one state. Cancel() only raises the flag: a wait holding the token
// ends with OperationCanceledException at the next update of its runner (or at once if it has not suspended yet).
class CancellationTokenSource {
public:
    CancellationTokenSource() : state(std::make_shared<detail::CancellationState>()) {}

    CancellationToken Token() const { return CancellationToken(state); }
    void Cancel() { state->canceled = true; }
    bool IsCancellationRequested() const { return state->canceled; }

private:
    std::shared_ptr<detail::CancellationState> state;
};

}  // namespace platform
