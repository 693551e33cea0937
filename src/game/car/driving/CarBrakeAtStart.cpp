/*
 * Records the car's position on attach and moves the body back to it each physics step, with
 * identity rotation and no spin.
 */
#include "game/car/driving/CarBrakeAtStart.h"

#include "game/car/CarEntity.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Rigidbody.h"

namespace game {

void CarBrakeAtStart::OnComponentAttach() {
    EntityComponentBase::OnComponentAttach();
    originPosition = OwnerEntityType()->CachedTransform()->Position();
}

void CarBrakeAtStart::OnEntityFixedUpdate(float, float) {
    platform::Rigidbody* body = OwnerEntityType()->Rigidbody();
    const platform::Vector3 p = body->Position();
    // Height comes from the body itself, so the car can still sink or rise on its suspension while
    // x and z are pinned.
    body->MovePosition({originPosition.x, p.y, originPosition.z});
    body->MoveRotation(platform::Quaternion::identity());
    body->SetAngularVelocity(platform::Vector3::zero());
}

}  // namespace game
