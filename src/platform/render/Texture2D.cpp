/*
 * Loads PNG textures in two stages. Get resolves a store path and reads just the header, which
 * gives the size without decoding; Pixels decodes the whole file on first request. Live textures
 * are shared through a cache of weak references, so a texture nobody holds is freed and loaded
 * afresh next time.
 */
#include "platform/render/Texture2D.h"

#include <array>
#include <fstream>
#include <unordered_map>

#include "platform/assets/AssetError.h"
#include "platform/assets/AssetStore.h"
#include "platform/engine/Debug.h"

#include <stb_image.h>

namespace platform {

namespace {
// The most significant byte comes first: 0, 0, 1, 0 gives 256.
std::uint32_t BigEndian32(const std::uint8_t* p) {
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}
}  // namespace

std::shared_ptr<Texture2D> Texture2D::FromPngHeader(std::span<const std::uint8_t> bytes, const std::string& storePath) {
    static constexpr std::array<std::uint8_t, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // Signature, then the IHDR chunk: length, "IHDR", width, height.
    if (bytes.size() < 24 || !std::equal(kSignature.begin(), kSignature.end(), bytes.begin()) ||
        std::string(reinterpret_cast<const char*>(bytes.data() + 12), 4) != "IHDR")
        throw AssetError(storePath + ": not a PNG image");
    // The offsets follow from 8 signature bytes, 4 of length and 4 of chunk type: width at 16,
    // height at 20, ending at the 24 bytes required above.
    std::uint32_t w = BigEndian32(bytes.data() + 16), h = BigEndian32(bytes.data() + 20);
    if (w == 0 || h == 0 || w > 1u << 16 || h > 1u << 16) throw AssetError(storePath + ": PNG image of bad size");
    return std::make_shared<Texture2D>(static_cast<int>(w), static_cast<int>(h));
}

std::shared_ptr<Texture2D> Texture2D::LoadPng(const std::string& storePath, const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw AssetError(storePath + ": cannot read " + file.string());
    std::array<std::uint8_t, 24> header{};
    in.read(reinterpret_cast<char*>(header.data()), header.size());
    // A file shorter than the header yields a shorter span, which is rejected as not a PNG.
    return FromPngHeader(std::span<const std::uint8_t>(header.data(), static_cast<std::size_t>(in.gcount())),
                         storePath);
}

std::shared_ptr<Texture2D> Texture2D::Get(const std::string& storePath) {
    static std::unordered_map<std::string, std::weak_ptr<Texture2D>> cache;
    if (auto it = cache.find(storePath); it != cache.end())
        if (auto held = it->second.lock()) return held;
    std::optional<std::filesystem::path> file = AssetStore::TryResolve(storePath);
    if (!file) throw AssetError(storePath + ": no such asset");
    auto texture = LoadPng(storePath, *file);
    texture->SetName(file->stem().string());
    texture->storePath = storePath;
    texture->sourceFile = *file;
    // Stored only after a successful load, so a failed path is tried again on the next call; this
    // also replaces an expired entry.
    cache[storePath] = texture;
    return texture;
}

const std::vector<std::uint8_t>& Texture2D::Pixels() {
    if (pixelsTried || sourceFile.empty()) return pixels;
    // Set before decoding, so a broken image warns once and then keeps returning an empty list.
    pixelsTried = true;
    int w = 0, h = 0, channels = 0;
    stbi_uc* data = stbi_load(sourceFile.string().c_str(), &w, &h, &channels, 4);
    if (!data) {
        Debug::LogWarning(storePath + ": cannot decode the image (" + stbi_failure_reason() + ")");
        return pixels;
    }
    width = w;
    height = h;
    // Four channels are requested whatever the file holds, so a 2 by 2 image gives 16 bytes.
    pixels.assign(data, data + static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    stbi_image_free(data);
    return pixels;
}

}  // namespace platform
