#pragma once

#include <stdexcept>

namespace platform {

// Ends a wait whose cancellation token was cancelled, whose runner went away, or whose completion source was
// cancelled or dropped. Cancellation is not an error: a forgotten task that ends with it is not reported.
class OperationCanceledException : public std::runtime_error {
public:
    OperationCanceledException() : std::runtime_error("The operation was canceled.") {}
};

}  // namespace platform
