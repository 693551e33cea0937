/*
 * Times how long the car has been nearly still and tilted more than 90 degrees, and resets its
 * pose after one unbroken second. One frame of movement or of lesser tilt restarts the count.
 */
#include "game/car/driving/CarRollOverHandler.h"

#include "game/car/CarEntity.h"
#include "game/core/GameLayer.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

namespace game {

using platform::Vector3;

void CarRollOverHandler::OnEntityUpdate(float elapseSeconds, float) {
    platform::Rigidbody* body = OwnerEntityType()->Rigidbody();
    const Vector3 up = body->Rotation() * Vector3::up();
    if (body->Velocity().Magnitude() >= 0.2f || Vector3::Angle(up, Vector3::up()) <= 90.0f) {
        rollOverTimer = 0.0f;
        return;
    }
    rollOverTimer += elapseSeconds;
    if (rollOverTimer < 1.0f) return;
    rollOverTimer = 0.0f;
    body->Sleep();
    platform::RaycastHit hit;
    // If nothing on the Default layer lies within 100 below, the position is kept and the car is
    // only turned upright. Identity also resets the heading to world forward.
    if (platform::Physics::Raycast(body->Position(), Vector3::down(), hit, 100.0f, GameLayerMask::Default))
        body->MovePosition(hit.point + Vector3::up() * 0.5f);
    body->MoveRotation(platform::Quaternion::identity());
}

}  // namespace game
