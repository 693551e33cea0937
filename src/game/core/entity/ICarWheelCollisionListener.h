#pragma once

#include "game/core/entity/WheelPosition.h"

namespace platform {
class WheelCollider;
}

namespace game {

// A course object told, once per frame, that a car's wheel rests on it (found through the rigid body of the
// collider under the wheel, whose object carries the "WheelCollisionListener" tag).
class ICarWheelCollisionListener {
public:
    virtual ~ICarWheelCollisionListener() = default;
    virtual void OnWheelCollision(platform::WheelCollider* wheel, WheelPosition wheelPosition) = 0;
};

}  // namespace game
