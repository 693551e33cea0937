/*
 * Recounts grounded wheels each physics step and times how long the front axle has been in the
 * air; missing wheels count as not grounded.
 */
#include "game/car/detectors/CarStableDetector.h"

#include "game/car/CarEntity.h"
#include "game/car/wheels/CarWheels.h"
#include "platform/physics/wheel/WheelCollider.h"

namespace game {

namespace {

int GroundedCount(const std::vector<platform::ObjectRef<platform::WheelCollider>>& wheels) {
    int n = 0;
    for (platform::WheelCollider* wheel : wheels)
        if (wheel && wheel->IsGrounded()) ++n;
    return n;
}

}  // namespace

void CarStableDetector::OnEntityFixedUpdate(float elapseSeconds, float) {
    const CarWheels* wheels = OwnerEntityType()->Wheels();
    groundedFrontWheelCount = GroundedCount(wheels->FrontPhysicsWheels());
    // Rear wheels don't reset the timer. With 0.02 s steps the car is still stable after 14
    // airborne steps (0.28 s) and no longer after 16 (0.32 s).
    unstableTimer = groundedFrontWheelCount > 0 ? 0.0f : unstableTimer + elapseSeconds;
    isStable = unstableTimer < MaxNoWheelGroundedTime;
    groundedRearWheelCount = GroundedCount(wheels->RearPhysicsWheels());
}

}  // namespace game
