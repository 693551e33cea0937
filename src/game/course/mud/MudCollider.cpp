/*
 * Passes a mud's speed decreases on to whoever queries its collider, reading them from the owner
 * at each call and giving 0 for both when no owner is set.
 */
#include "game/course/mud/MudCollider.h"

#include "game/course/mud/Mud.h"
#include "game/core/GameLayer.h"
#include "platform/assets/FieldDescription.h"
#include "platform/engine/GameObject.h"

namespace game {

void MudCollider::Describe(platform::FieldSet<MudCollider>& f) {
    f.Field("ownerMud", &MudCollider::ownerMud);
}

float MudCollider::MINWheelSizeMaxSpeedDecrease() const {
    return ownerMud ? ownerMud->MINWheelSizeMaxSpeedDecrease() : 0.0f;
}

float MudCollider::MAXWheelSizeMaxSpeedDecrease() const {
    return ownerMud ? ownerMud->MAXWheelSizeMaxSpeedDecrease() : 0.0f;
}

void MudCollider::OnEnable() {
    gameObject()->SetLayer(GameLayer::Mud);
}

}  // namespace game
