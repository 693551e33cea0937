#include "game/core/utility/Log.h"

#include "platform/engine/Debug.h"

namespace game {

// The framework has no log of its own here: both go to the engine console.
void Log::Info(std::string_view info) {
    platform::Debug::Log(std::string(info));
}

void Log::Error(std::string_view error) {
    platform::Debug::LogError(std::string(error));
}

void Log::LogAdvertisement(std::string_view info) {
    Info("ADVERTISEMENT: " + std::string(info));
}

void Log::LogEventReport(std::string_view eventName, std::string_view info) {
    Info("打点" + std::string(eventName) + ": " + std::string(info));
}

}  // namespace game
