#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/assets/Asset.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"

namespace platform {

class Texture2D;

// An image for the UI: the whole of a texture, with its size in pixels. The pixels are the renderer's business;
// the game and the layout only need the size.
class Sprite final : public Asset {
public:
    Sprite() = default;
    Sprite(int widthPixels, int heightPixels) : width(widthPixels), height(heightPixels) {}
    explicit Sprite(std::shared_ptr<Texture2D> texture);

    int Width() const { return width; }
    int Height() const { return height; }
    Rect GetRect() const { return {0.0f, 0.0f, float(width), float(height)}; }
    Vector2 Size() const { return {float(width), float(height)}; }
    float PixelsPerUnit() const { return pixelsPerUnit; }
    // The texture it shows (shared with materials naming the same file); null for a sprite made in code.
    const std::shared_ptr<Texture2D>& Texture() const { return texture; }

    // The asset store's loader for ".png": the file's texture, its size read from the image header. Throws
    // AssetError naming the path when the file is not a PNG image.
    static std::shared_ptr<Asset> LoadPng(const std::string& storePath, const std::filesystem::path& file);

private:
    int width = 0;
    int height = 0;
    float pixelsPerUnit = 100.0f;
    std::shared_ptr<Texture2D> texture;
};

}  // namespace platform
