#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game::Utility {

// Named RSA key pairs kept on the device: one PEM file per name in "keys" under the persistent-data directory,
// readable by the owner only (directory 0700, files 0600). A pair is made (2048-bit) the first time its name is
// used. Encryption is RSA with OAEP padding (SHA-1, MGF1 with SHA-1), so at most 214 bytes go in one block.
class KeyContainer {
public:
    static std::vector<std::uint8_t> Encrypt(std::string_view containerName, const std::vector<std::uint8_t>& data);
    static std::vector<std::uint8_t> Decrypt(std::string_view containerName, const std::vector<std::uint8_t>& data);
    // Where the pair of that name is (or would be) kept.
    static std::string KeyFilePath(std::string_view containerName);
    static std::string KeyDirectory();
    // Forgets the pairs loaded so far (tests that switch the data directory).
    static void ForgetLoadedKeys();
};

}  // namespace game::Utility
