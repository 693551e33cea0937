#pragma once

#include <cstdint>
#include <exception>
#include <functional>

namespace platform {

using UnobservedErrorHandler = std::function<void(std::exception_ptr)>;

// Where an exception goes that no one awaits: one escaping a forgotten task, left in a task destroyed without
// being awaited, or escaping a routine. The default handler writes what() to stderr. An empty handler restores
// the default. Returns the previous handler.
UnobservedErrorHandler SetUnobservedErrorHandler(UnobservedErrorHandler handler);

// Reports an error to the handler (never throws; an exception thrown by the handler is swallowed).
// OperationCanceledException is not an error and is neither counted nor passed on.
void ReportUnobservedError(std::exception_ptr error) noexcept;

// Errors reported since start-up or the last reset; tests assert it stays 0.
std::int64_t UnobservedErrorCount();
void ResetUnobservedErrorCount();

}  // namespace platform
