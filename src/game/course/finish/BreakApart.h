#pragma once

#include <span>

#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"

namespace platform {
class Collider;
class Rigidbody;
}  // namespace platform

namespace game {

// Shared by the breakable finish pieces.
class BreakApart {
public:
    static constexpr int CarLayerMask = 1 << 8;

    // Whether a car collider lies in the box of `volume` (centre, half its world scale, its rotation).
    static bool CarInside(const platform::Transform* volume, std::span<platform::Collider*> cache);
    // Grows the world box `lo`..`hi` to take in the box CarInside tests for `volume` (with a little to spare, so
    // that a box without any car in it rules the exact test out).
    static void Enclose(const platform::Transform* volume, platform::Vector3& lo, platform::Vector3& hi);
    // The pieces fall: default layer, dynamic, gravity on, colliders on.
    static void Release(std::span<const platform::ObjectRef<platform::Rigidbody>> bodies,
                        std::span<const platform::ObjectRef<platform::Collider>> colliders);
    static void EnableColliders(std::span<const platform::ObjectRef<platform::Collider>> colliders, bool enable);
};

}  // namespace game
