#pragma once

#include <exception>
#include <functional>
#include <string>

namespace platform {

enum class LogType { Log, Warning, Error, Exception };

// The engine console. An exception escaping a behaviour's callback is logged here and the frame goes on, as on a
// phone; the headless runner treats any error logged here as fatal.
class Debug {
public:
    using Sink = std::function<void(LogType, const std::string&)>;
    static void Log(const std::string& message) { Write(LogType::Log, message); }
    static void LogWarning(const std::string& message) { Write(LogType::Warning, message); }
    static void LogError(const std::string& message) { Write(LogType::Error, message); }
    static void LogException(const std::exception& e) { Write(LogType::Exception, e.what()); }
    static void LogException(std::exception_ptr e);
    // Replaces the sink (default: stderr for warnings and errors, nothing for plain logs). Returns the old one.
    static Sink SetSink(Sink sink);
    static int ErrorCount() { return errorCount; }
    static void ResetErrorCount() { errorCount = 0; }

private:
    static void Write(LogType type, const std::string& message);
    static inline int errorCount = 0;
};

}  // namespace platform
