#include "platform/ui/graphics/Sprite.h"

#include "platform/render/Texture2D.h"

namespace platform {

Sprite::Sprite(std::shared_ptr<Texture2D> t) : texture(std::move(t)) {
    if (texture) {
        width = texture->width;
        height = texture->height;
    }
}

std::shared_ptr<Asset> Sprite::LoadPng(const std::string& storePath, const std::filesystem::path&) {
    return std::make_shared<Sprite>(Texture2D::Get(storePath));
}

}  // namespace platform
