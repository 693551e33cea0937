/*
 * Casts two rays along the body's down axis to find the road under the front and rear axles, then
 * aligns the body with the line between the hits and presses it down. If a wheel is missing or
 * either ray finds no road, the step changes nothing, and no pressing force is added.
 */
#include "game/car/driving/CarSuppressOnRoad.h"

#include "game/car/CarEntity.h"
#include "game/car/CarSettings.h"
#include "game/car/wheels/CarWheels.h"
#include "game/core/GameLayer.h"
#include "game/data/settings/GameSetting.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/wheel/WheelCollider.h"

namespace game {

using platform::Vector3;

void CarSuppressOnRoad::OnEntityFixedUpdate(float, float) {
    const CarWheels* wheels = OwnerEntityType()->Wheels();
    const auto& front = wheels->FrontPhysicsWheels();
    const auto& rear = wheels->RearPhysicsWheels();
    if (!front[0] || !front[1] || !rear[0] || !rear[1]) return;
    const Vector3 fm = (front[0]->transform()->Position() + front[1]->transform()->Position()) * 0.5f;
    const Vector3 rm = (rear[0]->transform()->Position() + rear[1]->transform()->Position()) * 0.5f;
    platform::Rigidbody* body = OwnerEntityType()->Rigidbody();
    const Vector3 d = body->Rotation() * Vector3::down();

    platform::RaycastHit first, second;
    // Starting 2 back along the ray keeps the origin above the surface even if the axle has sunk
    // slightly into it.
    const Vector3 origin = fm - d * 2.0f;
    if (!platform::Physics::Raycast(origin, d, first, 1000.0f, GameLayerMask::Road)) return;
    // The rear ray borrows the front ray's x, so a sideways offset between the axle midpoints does
    // not turn into yaw when the body is aligned.
    const Vector3 secondOrigin(origin.x, rm.y - 2.0f * d.y, rm.z - 2.0f * d.z);
    if (!platform::Physics::Raycast(secondOrigin, d, second, 1000.0f, GameLayerMask::Road)) return;

    const Vector3 w = body->AngularVelocity();
    // Drops the spin about world x, which would otherwise pitch the body away from the slope set
    // next.
    body->SetAngularVelocity(w - Vector3::Project(w, Vector3::right()));
    body->MoveRotation(platform::Quaternion::LookRotation(first.point - second.point, Vector3::up()));
    body->AddForce(d * CarSettings::Game().TimeAttackFinishCarSuppressForce());
}

}  // namespace game
