/*
 * Tells tagged bodies under the grounded wheels that a wheel is on them. Each update empties the
 * list of seen colliders and goes through the front wheels, then the rear, calling the listener
 * once for each collider. Contact that lasts is therefore reported again in each update.
 */
#include "game/car/wheels/CarWheelCollisionBroadcast.h"

#include <algorithm>
#include <stdexcept>

#include "game/car/wheels/CarWheels.h"
#include "game/core/entity/ICarWheelCollisionListener.h"
#include "game/core/GameTag.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/wheel/WheelCollider.h"

namespace game {

void CarWheelCollisionBroadcast::OnEntityUpdate(float, float) {
    detectedColliders.clear();
    const CarWheels* wheels = OwnerEntityType()->Wheels();
    // Front goes first and shares the list with the rear, so a collider under both axles is
    // reported as Front.
    Broadcast(wheels->FrontPhysicsWheels(), WheelPosition::Front);
    Broadcast(wheels->RearPhysicsWheels(), WheelPosition::Rear);
}

void CarWheelCollisionBroadcast::Broadcast(const std::vector<platform::ObjectRef<platform::WheelCollider>>& wheels,
                                           WheelPosition position) {
    for (platform::WheelCollider* wheel : wheels) {
        if (!wheel) throw std::runtime_error("wheel controller is null");
        platform::Collider* collider = wheel->IsGrounded() ? wheel->GroundHit().collider : nullptr;
        // Skips wheels in the air and colliders already reported. The check is by collider, so a
        // body with two colliders can be called twice.
        if (!collider ||
            std::find(detectedColliders.begin(), detectedColliders.end(), collider) != detectedColliders.end())
            continue;
        platform::Rigidbody* body = collider->AttachedRigidbody();
        if (!body || !body->gameObject()->CompareTag(GameTag::WheelCollisionListener)) continue;
        // Noted after the tag test, so plain ground never enters the list.
        detectedColliders.push_back(collider);
        auto* listener = body->gameObject()->GetComponent<ICarWheelCollisionListener>();
        // The tag promises a listener on the body's object; a tagged body without one ends the
        // update with an exception.
        if (!listener) throw std::runtime_error(body->gameObject()->Name() + "无法获取到ICarWheelCollisionListener");
        listener->OnWheelCollision(wheel, position);
    }
}

}  // namespace game
