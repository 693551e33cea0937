#pragma once

#include <cstdint>

#include "platform/assets/FieldSet.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Color.h"

namespace platform {

enum class LightType : std::uint8_t { Spot = 0, Directional = 1, Point = 2, Area = 3 };
enum class LightShadows : std::uint8_t { None = 0, Hard = 1, Soft = 2 };

// A light in the scene; a window front end reads it when drawing.
class Light final : public Behaviour {
public:
    LightType type = LightType::Point;
    Color color = Color::white();
    float intensity = 1.0f;
    float range = 10.0f;
    float spotAngle = 30.0f;
    LightShadows shadows = LightShadows::None;
    int cullingMask = -1;

    static void Describe(FieldSet<Light>& f);
};

}  // namespace platform
