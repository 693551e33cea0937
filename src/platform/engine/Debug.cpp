/*
 * Sends each message to one replaceable sink and counts errors and exceptions on the way.
 */
#include "platform/engine/Debug.h"

#include <iostream>

namespace platform {

namespace {
Debug::Sink& CurrentSink() {
    // Built on first use, so logging works during static initialisation too.
    static Debug::Sink sink = [](LogType type, const std::string& message) {
        if (type == LogType::Log) return;
        const char* prefix = type == LogType::Warning ? "warning: " : "error: ";
        std::cerr << prefix << message << '\n';
    };
    return sink;
}
}  // namespace

void Debug::LogException(std::exception_ptr e) {
    try {
        // A null pointer logs nothing.
        if (e) std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        LogException(ex);
    } catch (...) {
        Write(LogType::Exception, "unknown exception");
    }
}

Debug::Sink Debug::SetSink(Sink sink) {
    Sink old = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return old;
}

void Debug::Write(LogType type, const std::string& message) {
    // Counted before the sink runs, so an empty sink silences the output but not the count.
    if (type == LogType::Error || type == LogType::Exception) ++errorCount;
    if (CurrentSink()) CurrentSink()(type, message);
}

}  // namespace platform
