/*
 * Makes sprites from a whole texture or from a JSON file that names a region of one, and converts
 * that region to texture coordinates. Both loaders obtain the texture through Texture2D::Get.
 * LoadAtlasRegion starts from a whole-texture sprite and narrows it only after its checks have
 * passed, so a bad file throws and returns no sprite.
 */
#include "platform/ui/graphics/Sprite.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/assets/AssetError.h"
#include "platform/render/Texture2D.h"

namespace platform {

Sprite::Sprite(std::shared_ptr<Texture2D> t) : texture(std::move(t)) {
    // The parameter has been moved from by now, so the member is read. A null texture leaves the
    // size at 0.
    if (texture) {
        width = texture->width;
        height = texture->height;
        textureRect = {0.0f, 0.0f, float(width), float(height)};
    }
}

Rect Sprite::UvRect() const {
    // Without a usable texture the full range is returned, which also avoids dividing by zero.
    if (!texture || texture->width <= 0 || texture->height <= 0) return {0, 0, 1, 1};
    const float w = float(texture->width), h = float(texture->height);
    // A 32 by 32 region at (64, 0) in a 128 by 128 texture gives (0.5, 0, 0.25, 0.25).
    return {textureRect.x / w, textureRect.y / h, textureRect.width / w, textureRect.height / h};
}

std::shared_ptr<Asset> Sprite::LoadPng(const std::string& storePath, const std::filesystem::path&) {
    return std::make_shared<Sprite>(Texture2D::Get(storePath));
}

std::shared_ptr<Asset> Sprite::LoadAtlasRegion(const std::string& storePath, const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw AssetError(storePath + ": cannot read " + file.string());
    // With exceptions off, broken JSON yields a value that is not an object, which the texture
    // check below turns into an AssetError.
    nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    auto numbers = [&](const char* key, std::size_t count, bool required) {
        std::vector<float> v;
        const auto it = doc.is_object() ? doc.find(key) : doc.end();
        if (it == doc.end()) {
            if (required) throw AssetError(storePath + ": no " + key);
            // An optional list that is absent counts as zeros, so no border is needed in the file.
            return std::vector<float>(count, 0.0f);
        }
        if (!it->is_array() || it->size() != count)
            throw AssetError(storePath + ": " + key + " is not a list of " + std::to_string(count) + " numbers");
        for (const auto& n : *it) {
            if (!n.is_number() || n.get<float>() < 0.0f)
                throw AssetError(storePath + ": " + key + " holds a bad number");
            v.push_back(n.get<float>());
        }
        return v;
    };
    if (!doc.is_object() || !doc.contains("texture") || !doc["texture"].is_string())
        throw AssetError(storePath + ": not a sprite (no texture)");
    auto sprite = std::make_shared<Sprite>(Texture2D::Get(doc["texture"].get<std::string>()));
    const std::vector<float> r = numbers("rect", 4, true), b = numbers("border", 4, false);
    // Negative numbers were refused while reading, so only the minimum size and the far edges
    // remain to be checked.
    if (r[2] < 1.0f || r[3] < 1.0f || r[0] + r[2] > float(sprite->texture->width) ||
        r[1] + r[3] > float(sprite->texture->height))
        throw AssetError(storePath + ": its rect lies outside " + doc["texture"].get<std::string>());
    if (b[0] + b[2] > r[2] || b[1] + b[3] > r[3]) throw AssetError(storePath + ": its borders are wider than it");
    sprite->textureRect = {r[0], r[1], r[2], r[3]};
    sprite->border = {b[0], b[1], b[2], b[3]};
    // Replaces the whole texture's size from the constructor, so layout and slicing work with the
    // region's.
    sprite->width = static_cast<int>(r[2]);
    sprite->height = static_cast<int>(r[3]);
    return sprite;
}

}  // namespace platform
