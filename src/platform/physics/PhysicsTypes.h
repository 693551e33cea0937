#pragma once

#include <cstdint>

namespace platform {

template <class T>
class FieldSet;

enum class ForceMode : std::uint8_t {
    Force,           // continuous, uses mass
    Acceleration,    // continuous, ignores mass
    Impulse,         // instant, uses mass
    VelocityChange,  // instant, ignores mass
};

// Whether a query sees trigger colliders. UseGlobal follows Physics::QueriesHitTriggers() (default: yes).
enum class QueryTriggerInteraction : std::uint8_t { UseGlobal, Ignore, Collide };

enum class RigidbodyInterpolation : std::uint8_t { None, Interpolate, Extrapolate };

// Bit flags, combinable with |.
enum class RigidbodyConstraints : int {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};

// Friction and restitution of a collider's surface. Combined per contact: friction by average, bounciness by
// maximum.
struct PhysicMaterial {
    static void Describe(FieldSet<PhysicMaterial>& f);
    float dynamicFriction = 0.6f;
    float staticFriction = 0.6f;
    float bounciness = 0.0f;
};

constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasFlag(RigidbodyConstraints set, RigidbodyConstraints flag) {
    return (static_cast<int>(set) & static_cast<int>(flag)) == static_cast<int>(flag);
}

}  // namespace platform
