/*
 * Reads the top speed that CarSpeedUpdater maintains and cuts the body's speed along world z down
 * to it, leaving the body alone while it is within the limit.
 */
#include "game/car/driving/CarSpeedLimiter.h"

#include "game/car/CarEntity.h"
#include "game/car/driving/CarSpeedUpdater.h"
#include "platform/physics/Rigidbody.h"

namespace game {

using platform::Vector3;

void CarSpeedLimiter::OnEntityFixedUpdate(float, float) {
    const auto* updater = GetEntityComponent<CarSpeedUpdater>(CarSpeedUpdater::UniqueId());
    if (!updater) return;
    platform::Rigidbody* body = OwnerEntityType()->Rigidbody();
    const Vector3 velocity = body->Velocity();
    const Vector3 v = Vector3::Project(velocity, Vector3::forward());
    currentVelocity = v;
    currentSpeed = v.Magnitude();
    const float max = updater->CurrentMaxSpeed();
    if (currentSpeed <= max) return;
    const Vector3 f = currentSpeed > 1e-5f ? v / currentSpeed : Vector3::zero();
    // The projected direction has no x part, so clamping also drops sideways speed: (3, -2, 40)
    // with a limit of 30 becomes (0, -2, 30).
    currentVelocity = Vector3(f.x * max, velocity.y, f.z * max);
    body->SetVelocity(currentVelocity);
}

}  // namespace game
