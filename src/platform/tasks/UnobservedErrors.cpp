/*
 * Sends exceptions nobody awaited to one replaceable handler and counts them. Cancellations are
 * filtered out first, and the count goes up before the handler runs, so a handler that throws does
 * not lose the error.
 */
#include "platform/tasks/UnobservedErrors.h"

#include <cstdio>
#include <utility>

#include "platform/tasks/OperationCanceledException.h"

namespace platform {

namespace {

void LogToStderr(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "Unobserved task exception: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "Unobserved task exception of unknown type\n");
    }
}

// Built on first call, so code running during static initialisation can already use it.
UnobservedErrorHandler& Handler() {
    static UnobservedErrorHandler handler = LogToStderr;
    return handler;
}

std::int64_t errorCount = 0;

// An exception_ptr cannot be inspected directly, so the type is found by rethrowing and catching
// it.
bool IsCancellation(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const OperationCanceledException&) {
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace

UnobservedErrorHandler SetUnobservedErrorHandler(UnobservedErrorHandler handler) {
    if (!handler) handler = LogToStderr;
    return std::exchange(Handler(), std::move(handler));
}

void ReportUnobservedError(std::exception_ptr error) noexcept {
    // The null test must come first, because rethrowing a null exception_ptr is undefined.
    if (!error || IsCancellation(error)) return;
    ++errorCount;
    try {
        // A copy, so a handler that replaces itself does not destroy the function it is running in.
        UnobservedErrorHandler handler = Handler();
        handler(error);
    } catch (...) {
    }
}

std::int64_t UnobservedErrorCount() {
    return errorCount;
}

void ResetUnobservedErrorCount() {
    errorCount = 0;
}

}  // namespace platform
