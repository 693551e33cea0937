#pragma once

#include <cstdint>
#include <vector>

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

    // Enabled lights on active objects, for a backend (the sun or moon, the night's point lights).
    static const std::vector<Light*>& EnabledLights() { return enabledLights; }
    bool HasFrameCallbacks() const override { return false; }
    void OnEnable() override;
    void OnDisable() override;
    ~Light() override;

private:
    static inline std::vector<Light*> enabledLights;
};

}  // namespace platform
