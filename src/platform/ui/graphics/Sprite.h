#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/assets/Asset.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector4.h"

namespace platform {

class Texture2D;

// An image for the UI: the whole of a texture, or a region of an atlas (a ".sprite" file), with its size in
// pixels and the borders that a sliced image keeps unstretched. The pixels are the renderer's business; the game
// and the layout only need the size.
class Sprite final : public Asset {
public:
    Sprite() = default;
    Sprite(int widthPixels, int heightPixels) : width(widthPixels), height(heightPixels) {}
    explicit Sprite(std::shared_ptr<Texture2D> texture);

    int Width() const { return width; }
    int Height() const { return height; }
    Rect GetRect() const { return {0.0f, 0.0f, float(width), float(height)}; }
    // The region of the texture it shows, in texture pixels from the bottom-left.
    Rect TextureRect() const { return textureRect; }
    // Left, bottom, right and top borders in pixels (all 0 for a sprite that only stretches).
    Vector4 Border() const { return border; }
    // The region as texture coordinates (0..1, v up).
    Rect UvRect() const;
    Vector2 Size() const { return {float(width), float(height)}; }
    float PixelsPerUnit() const { return pixelsPerUnit; }
    // The texture it shows (shared with materials naming the same file); null for a sprite made in code.
    const std::shared_ptr<Texture2D>& Texture() const { return texture; }

    // The asset store's loader for ".png": the file's texture, its size read from the image header. Throws
    // AssetError naming the path when the file is not a PNG image.
    static std::shared_ptr<Asset> LoadPng(const std::string& storePath, const std::filesystem::path& file);
    // The loader for ".sprite": JSON naming the atlas's ".png" store path, the region `rect` [x, y, w, h] (pixels
    // from the bottom-left) and optional `border` [left, bottom, right, top]. Throws AssetError naming the path
    // for a region outside the texture or a field of the wrong kind.
    static std::shared_ptr<Asset> LoadAtlasRegion(const std::string& storePath, const std::filesystem::path& file);

private:
    int width = 0;
    int height = 0;
    float pixelsPerUnit = 100.0f;
    Rect textureRect;
    Vector4 border;
    std::shared_ptr<Texture2D> texture;
};

}  // namespace platform
