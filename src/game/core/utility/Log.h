#pragma once

#include <string>
#include <string_view>

namespace game {

// The game's log lines: information and errors, ad lines and event-report lines.
class Log {
public:
    static void Info(std::string_view info);
    static void Error(std::string_view error);
    static void LogAdvertisement(std::string_view info);
    static void LogEventReport(std::string_view eventName, std::string_view info);
};

}  // namespace game
