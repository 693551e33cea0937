/*
 * Reads only the first 24 bytes of a PNG file to learn its width and height, and makes a sprite
 * that remembers the file's path.
 */
#include "platform/ui/Sprite.h"

#include <array>
#include <cstdint>
#include <fstream>

#include "platform/assets/AssetError.h"

namespace platform {

namespace {
std::uint32_t BigEndian32(const unsigned char* p) {
    // Widened before shifting, as a top byte of 0x80 or more would not fit a signed int. Bytes 00
    // 00 01 00 give 256.
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | std::uint32_t(p[3]);
}
}  // namespace

std::shared_ptr<Asset> Sprite::LoadPng(const std::string& storePath, const std::filesystem::path& path) {
    // Signature (8 bytes), then the IHDR chunk: length (4), "IHDR" (4), width (4), height (4).
    std::array<unsigned char, 24> header{};
    std::ifstream in(path, std::ios::binary);
    if (!in) throw AssetError(storePath + ": cannot be read");
    in.read(reinterpret_cast<char*>(header.data()), header.size());
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // A file shorter than the header fails on the byte count.
    if (in.gcount() != std::streamsize(header.size()) || !std::equal(kSignature, kSignature + 8, header.begin()) ||
        header[12] != 'I' || header[13] != 'H' || header[14] != 'D' || header[15] != 'R')
        throw AssetError(storePath + ": not a PNG image");
    const std::uint32_t w = BigEndian32(&header[16]);
    const std::uint32_t h = BigEndian32(&header[20]);
    // The upper limit is the largest int, so the casts below keep the value.
    if (w == 0 || h == 0 || w > 0x7FFFFFFFu || h > 0x7FFFFFFFu) throw AssetError(storePath + ": bad PNG image size");
    auto sprite = std::make_shared<Sprite>(int(w), int(h));
    sprite->file = path;
    return sprite;
}

}  // namespace platform
