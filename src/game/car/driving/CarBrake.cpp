/*
 * Rewrites full brake torque and zero motor torque on each update, skipping missing wheels;
 * CarEngine must not run beside it, since it zeroes the same brake torque.
 */
#include "game/car/driving/CarBrake.h"

#include <limits>

#include "game/car/CarEntity.h"
#include "game/car/wheels/CarWheels.h"
#include "platform/physics/wheel/WheelCollider.h"

namespace game {

void CarBrake::OnEntityUpdate(float, float) {
    for (platform::WheelCollider* wheel : OwnerEntityType()->Wheels()->AllPhysicsWheels()) {
        if (!wheel) continue;
        wheel->brakeTorque = std::numeric_limits<float>::max();
        wheel->motorTorque = 0.0f;
    }
}

}  // namespace game
