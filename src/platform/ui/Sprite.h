#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/assets/Asset.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Vector2.h"

namespace platform {

// An image for the UI: the size of its picture in pixels. The pixels themselves are read by the renderer when
// there is one; the game and the layout only need the size.
class Sprite final : public Asset {
public:
    Sprite() = default;
    Sprite(int widthPixels, int heightPixels) : width(widthPixels), height(heightPixels) {}

    int Width() const { return width; }
    int Height() const { return height; }
    Rect GetRect() const { return {0.0f, 0.0f, float(width), float(height)}; }
    Vector2 Size() const { return {float(width), float(height)}; }
    float PixelsPerUnit() const { return pixelsPerUnit; }
    // Where the picture's file is (empty for a sprite made in code).
    const std::filesystem::path& File() const { return file; }

    // The asset store's loader for ".png": reads the size from the image header. Throws AssetError naming the
    // path when the file is not a PNG image.
    static std::shared_ptr<Asset> LoadPng(const std::string& storePath, const std::filesystem::path& file);

private:
    int width = 0;
    int height = 0;
    float pixelsPerUnit = 100.0f;
    std::filesystem::path file;
};

}  // namespace platform
