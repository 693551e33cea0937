#pragma once

#include <cstdint>

#include "platform/assets/Asset.h"

namespace platform {

enum class FilterMode : std::uint8_t { Point = 0, Bilinear = 1, Trilinear = 2 };
enum class TextureWrapMode : std::uint8_t { Repeat = 0, Clamp = 1, Mirror = 2 };

// Base of every texture: its size and sampling. Pixels live with the renderer, not here.
class Texture : public Asset {
public:
    int width = 0;
    int height = 0;
    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Repeat;
};

}  // namespace platform
