#pragma once

#include "platform/engine/math/Vector3.h"

namespace platform {

class Collider;

// Where a wheel touches the ground, valid while the wheel is grounded.
struct WheelHit {
    Collider* collider = nullptr;
    Vector3 point;
    Vector3 normal;
    Vector3 forwardDir;
    Vector3 sidewaysDir;
    float force = 0.0f;  // suspension load, N
    float forwardSlip = 0.0f;
    float sidewaysSlip = 0.0f;  // lateral contact speed, m/s
};

}  // namespace platform
