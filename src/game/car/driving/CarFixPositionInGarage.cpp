/*
 * Pins the car to the x and z it had when the component was attached. Each physics step writes
 * them back and clears horizontal and angular velocity, while height and vertical speed pass
 * through untouched.
 */
#include "game/car/driving/CarFixPositionInGarage.h"

#include "game/car/CarEntity.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Rigidbody.h"

namespace game {

void CarFixPositionInGarage::OnComponentAttach() {
    EntityComponentBase::OnComponentAttach();
    originPosition = OwnerEntityType()->CachedTransform()->Position();
}

void CarFixPositionInGarage::OnEntityFixedUpdate(float, float) {
    platform::Rigidbody* body = OwnerEntityType()->Rigidbody();
    const platform::Vector3 p = body->Position();
    body->MovePosition({originPosition.x, p.y, originPosition.z});
    body->SetVelocity({0.0f, body->Velocity().y, 0.0f});
    body->SetAngularVelocity(platform::Vector3::zero());
}

}  // namespace game
