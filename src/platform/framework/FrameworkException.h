#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// Misuse of a framework service (an invalid handler, a duplicate subscription, an unknown unsubscription).
class FrameworkException : public std::runtime_error {
public:
    explicit FrameworkException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace platform
