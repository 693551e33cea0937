#pragma once

#include <filesystem>
#include <string>

namespace game {

// This device's identifier for the game: the lower-case hex SHA-256 of the machine identifier followed by
// "rollout", never the raw machine identifier (it keys the save scramble and goes out with analytics events).
// Where the machine has no identifier, a random one is made once and kept as "device-id" in the data directory.
class DeviceIdentifier {
public:
    static std::string ForDataDirectory(const std::filesystem::path& dataDirectory,
                                        const std::filesystem::path& machineIdFile = "/etc/machine-id");

    static std::string Sha256Hex(const std::string& bytes);
};

}  // namespace game
