#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/engine/math/Vector3.h"

namespace platform {

// Project-wide physics settings: gravity, layer names and the layer collision matrix. Read from
// "ProjectSettings/Physics.json" under the asset root.
struct PhysicsSettings {
    static constexpr int kLayerCount = 32;

    Vector3 gravity{0.0f, -9.81f, 0.0f};
    bool autoSyncTransforms = true;
    bool queriesHitTriggers = true;
    std::array<std::string, kLayerCount> layerNames{};
    // Bit j of collisionMasks[i]: layer i collides with layer j. Kept symmetric.
    std::array<std::uint32_t, kLayerCount> collisionMasks{};

    PhysicsSettings();

    bool LayersCollide(int a, int b) const;
    void SetLayersCollide(int a, int b, bool collide);

    // Throws std::runtime_error naming the file when it is missing or malformed.
    static PhysicsSettings Load(const std::string& path);
};

}  // namespace platform
