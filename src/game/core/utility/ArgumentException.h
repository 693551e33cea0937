#pragma once

#include <stdexcept>
#include <string>

namespace game {

// A bad argument; what() is the message the caller gave.
class ArgumentException : public std::invalid_argument {
public:
    explicit ArgumentException(const std::string& message) : std::invalid_argument(message) {}
};

// A missing (null or empty) argument.
class ArgumentNullException : public ArgumentException {
public:
    explicit ArgumentNullException(const std::string& message) : ArgumentException(message) {}
};

// An argument outside the values allowed.
class ArgumentOutOfRangeException : public std::out_of_range {
public:
    explicit ArgumentOutOfRangeException(const std::string& message) : std::out_of_range(message) {}
};

}  // namespace game
