#pragma once

#include <stdexcept>
#include <string>

namespace game {

// Misuse of game logic.
class GameLogicException : public std::runtime_error {
public:
    explicit GameLogicException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace game
