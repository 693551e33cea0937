#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/render/Texture.h"

namespace platform {

enum class TextureFormat : std::uint8_t { RGBA32 = 0, RGB24 = 1, Alpha8 = 2, R8 = 3 };

// An image file (".png"). The loader reads only its size from the header; a window front end decodes it later.
class Texture2D final : public Texture {
public:
    Texture2D() = default;
    Texture2D(int w, int h, TextureFormat f = TextureFormat::RGBA32) : format(f) {
        width = w;
        height = h;
    }
    TextureFormat format = TextureFormat::RGBA32;

    // Width and height from a PNG header; throws AssetError naming `storePath` when it is not a PNG.
    static std::shared_ptr<Texture2D> FromPngHeader(std::span<const std::uint8_t> bytes, const std::string& storePath);
    static std::shared_ptr<Texture2D> LoadPng(const std::string& storePath, const std::filesystem::path& file);
    // The texture of a ".png" store path, one shared object per path while anyone holds it. (The asset store's own
    // ".png" loader makes UI sprites; materials and map resource sets take their textures from here.) Throws
    // AssetError naming the path when it is missing or not a PNG.
    static std::shared_ptr<Texture2D> Get(const std::string& storePath);

    // The store path it was loaded from (empty for textures made in code).
    const std::string& StorePath() const { return storePath; }
    // RGBA, 8 bits a channel, rows from the top, decoded from the file on first use (a backend asks; headless
    // nobody does). Empty for textures made in code, or with one warning when the file does not decode.
    const std::vector<std::uint8_t>& Pixels();
    // The pixels of a texture made in code: RGBA rows from the top, width × height × 4 bytes.
    void SetPixels(std::vector<std::uint8_t> rgba) {
        pixels = std::move(rgba);
        pixelsTried = true;
    }

private:
    std::string storePath;
    std::filesystem::path sourceFile;
    std::vector<std::uint8_t> pixels;
    bool pixelsTried = false;
};

}  // namespace platform
