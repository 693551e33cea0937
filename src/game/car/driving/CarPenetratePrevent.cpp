/*
 * Casts a ray down through the midpoint of each axle to see whether the road surface lies above
 * it. If one axle has sunk, the body is turned along the line between the road point there and the
 * other axle's midpoint; if both have, the rotation is left alone. Either way the velocity along
 * the body's up axis is then removed.
 */
#include "game/car/driving/CarPenetratePrevent.h"

#include "game/car/CarEntity.h"
#include "game/car/wheels/CarWheels.h"
#include "game/core/GameLayer.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/wheel/WheelCollider.h"

namespace game {

using platform::Quaternion;
using platform::Vector3;

void CarPenetratePrevent::OnEntityFixedUpdate(float, float) {
    const CarWheels* wheels = OwnerEntityType()->Wheels();
    const auto& front = wheels->FrontPhysicsWheels();
    const auto& rear = wheels->RearPhysicsWheels();
    if (!front[0] || !front[1] || !rear[0] || !rear[1]) return;
    const Vector3 fm = (front[0]->transform()->Position() + front[1]->transform()->Position()) * 0.5f;
    const Vector3 rm = (rear[0]->transform()->Position() + rear[1]->transform()->Position()) * 0.5f;
    const float length = front[0]->spring.length + front[0]->radius + 1.0f;

    platform::RaycastHit frontHit, rearHit;
    // The ray starts 1 above the midpoint, so a hit nearer than 1 means the road is over the axle:
    // a distance of 0.4 puts the midpoint 0.6 below the surface.
    const bool frontSunk =
        platform::Physics::Raycast(fm + Vector3::up(), Vector3::down(), frontHit, length, GameLayerMask::Road) &&
        frontHit.distance < 1.0f;
    const bool rearSunk =
        platform::Physics::Raycast(rm + Vector3::up(), Vector3::down(), rearHit, length, GameLayerMask::Road) &&
        rearHit.distance < 1.0f;
    if (!frontSunk && !rearSunk) return;

    platform::Rigidbody* body = OwnerEntityType()->Rigidbody();
    if (frontSunk && !rearSunk)
        body->MoveRotation(Quaternion::LookRotation((frontHit.point - rm).Normalized(), Vector3::up()));
    else if (rearSunk && !frontSunk)
        body->MoveRotation(Quaternion::LookRotation((fm - rearHit.point).Normalized(), Vector3::up()));
    const Vector3 up = body->Rotation() * Vector3::up();
    const Vector3 v = body->Velocity();
    body->SetVelocity(v - Vector3::Project(v, up));
}

}  // namespace game
