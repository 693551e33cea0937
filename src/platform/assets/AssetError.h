#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// A missing, unreadable or malformed asset. The message names the file and, inside templates, the object path.
class AssetError : public std::runtime_error {
public:
    explicit AssetError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace platform
