/*
 * Checks the physics wheels each frame and passes the ground contact point and wheel width to the
 * CrushCar component of an object carrying the CrushCar tag.
 */
#include "game/car/wheels/CarWheelCrushCar.h"

#include <stdexcept>

#include "game/car/wheels/CarWheels.h"
#include "game/core/GameTag.h"
#include "game/course/crush/CrushCar.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/wheel/WheelCollider.h"

namespace game {

void CarWheelCrushCar::OnEntityUpdate(float, float) {
    for (platform::WheelCollider* wheel : OwnerEntityType()->Wheels()->AllPhysicsWheels()) {
        // A wheel in the air or a contact without a collider has nothing to dent, so this check
        // must come before the collider is dereferenced.
        if (!wheel || !wheel->IsGrounded() || !wheel->GroundHit().collider) continue;
        platform::GameObject* object = wheel->GroundHit().collider->gameObject();
        if (!object->CompareTag(GameTag::CrushCar)) continue;
        auto* crushCar = object->GetComponent<CrushCar>();
        // The tag promises the component; an object with the tag alone is a setup mistake and
        // stops the update with its name.
        if (!crushCar) throw std::runtime_error("碾压车辆" + object->Name() + "没有脚本CrushCar");
        // CarWheelSizeControl rewrites this width every physics step, so the dent follows the
        // wheel's present size.
        crushCar->OnCrush(wheel->GroundHit().point, wheel->width);
    }
}

}  // namespace game
