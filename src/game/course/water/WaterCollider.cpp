/*
 * Lets the collider object of a water stretch answer for the slowdown of the Water it points to,
 * and puts that object on the water layer whenever it is enabled.
 */
#include "game/course/water/WaterCollider.h"

#include "game/course/water/Water.h"
#include "game/core/GameLayer.h"
#include "platform/assets/FieldDescription.h"
#include "platform/engine/GameObject.h"

namespace game {

void WaterCollider::Describe(platform::FieldSet<WaterCollider>& f) {
    f.Field("ownerWater", &WaterCollider::ownerWater);
}

float WaterCollider::MINWheelSizeMaxSpeedDecrease() const {
    // Without a water the decrease is zero.
    return ownerWater ? ownerWater->MINWheelSizeMaxSpeedDecrease() : 0.0f;
}

float WaterCollider::MAXWheelSizeMaxSpeedDecrease() const {
    return ownerWater ? ownerWater->MAXWheelSizeMaxSpeedDecrease() : 0.0f;
}

void WaterCollider::OnEnable() {
    gameObject()->SetLayer(GameLayer::Water);
}

}  // namespace game
