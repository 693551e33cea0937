#pragma once

#include <cstdint>

namespace platform {

// What an event pool accepts: events nobody handles, several handlers per id, the same handler twice per id.
enum class EventPoolMode : std::uint8_t {
    Default = 0,
    AllowNoHandler = 1,
    AllowMultiHandler = 2,
    AllowDuplicateHandler = 4,
};

constexpr EventPoolMode operator|(EventPoolMode a, EventPoolMode b) {
    return static_cast<EventPoolMode>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr bool HasFlag(EventPoolMode mode, EventPoolMode flag) {
    return (static_cast<std::uint8_t>(mode) & static_cast<std::uint8_t>(flag)) != 0;
}

}  // namespace platform
