#pragma once

#include "platform/engine/math/Vector3.h"

namespace platform {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
    // The body's transform when the collider has a body, else the collider's.
    Transform* transform = nullptr;
};

}  // namespace platform
