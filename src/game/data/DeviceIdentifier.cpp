/*
 * Derives a stable identifier for the device. A non-empty machine identifier is hashed together
 * with a suffix; failing that, the identifier stored in the data directory is reused, and only
 * when that is missing too is a random one made and stored. Failures to hash, draw random bytes or
 * write the file are thrown to the caller.
 */
#include "game/data/DeviceIdentifier.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <system_error>

namespace game {

namespace {

// A file that cannot be opened and one holding only whitespace both give an empty string, which
// the caller takes as no identifier. Leading whitespace stays.
std::string ReadTrimmed(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return "";
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto end = text.find_last_not_of(" \t\r\n");
    return end == std::string::npos ? "" : text.substr(0, end + 1);
}

// Two digits per byte, high half first: 0xA7 becomes "a7".
std::string Hex(const unsigned char* bytes, std::size_t size) {
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(size * 2);
    for (std::size_t i = 0; i < size; ++i) {
        hex += digits[bytes[i] >> 4];
        hex += digits[bytes[i] & 0xF];
    }
    return hex;
}

}  // namespace

std::string DeviceIdentifier::Sha256Hex(const std::string& bytes) {
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_sha256(), nullptr) != 1 ||
        EVP_DigestUpdate(ctx.get(), bytes.data(), bytes.size()) != 1 ||
        EVP_DigestFinal_ex(ctx.get(), digest, &length) != 1) {
        throw std::runtime_error("SHA-256 failed");
    }
    return Hex(digest, length);
}

std::string DeviceIdentifier::ForDataDirectory(const std::filesystem::path& dataDirectory,
                                               const std::filesystem::path& machineIdFile) {
    const std::string machineId = ReadTrimmed(machineIdFile);
    if (!machineId.empty()) return Sha256Hex(machineId + "rollout");

    const auto idFile = dataDirectory / "device-id";
    std::string id = ReadTrimmed(idFile);
    if (!id.empty()) return id;

    unsigned char random[32];
    if (RAND_bytes(random, sizeof random) != 1) throw std::runtime_error("no random bytes for the device identifier");
    id = Hex(random, sizeof random);
    std::filesystem::create_directories(dataDirectory);
    // Written beside the target and renamed over it, so a write that breaks off never leaves half
    // an identifier under the final name, where the next start would accept it.
    const std::filesystem::path temp = idFile.string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << id << '\n';
        // Buffered output may fail only when flushed, so the flush comes before the check.
        out.flush();
        if (!out) throw std::system_error(errno, std::generic_category(), "cannot write " + temp.string());
    }
    std::filesystem::rename(temp, idFile);
    return id;
}

}  // namespace game
