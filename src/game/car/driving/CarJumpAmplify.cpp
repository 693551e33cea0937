/*
 * Turns wheel growth seen in a frame update into a pending jump speed, which the next physics step
 * spends by raising the body's upward velocity and firing an inner event. The two sides share
 * currentJumpSpeed and jumpSpeedUsed, so one request is applied once however many physics steps
 * follow.
 */
#include "game/car/driving/CarJumpAmplify.h"

#include "game/car/CarEntity.h"
#include "game/car/CarSettings.h"
#include "game/car/input/CarInputBase.h"
#include "game/car/wheels/CarWheels.h"
#include "game/core/events/OnCarJumpInnerEventArgs.h"
#include "game/data/settings/CarCommonPropertySetting.h"
#include "platform/engine/math/Mathf.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/wheel/WheelCollider.h"

namespace game {

void CarJumpAmplify::OverrideJumpSpeed(float jumpSpeed) {
    currentJumpSpeed = platform::Mathf::Max(jumpSpeed, 0.0f);
    jumpSpeedUsed = false;
}

void CarJumpAmplify::OnEntityUpdate(float, float) {
    const auto* input = GetEntityComponent<CarInputBase>(CarInputBase::UniqueId());
    if (!input) return;
    const auto& setting = CarSettings::Common();
    const float g = input->WheelScaleDelta();
    if (g > 0.0f && g >= setting.MINValidJumpWheelScaleChangeDelta()) {
        int grounded = 0;
        for (const platform::WheelCollider* wheel : OwnerEntityType()->Wheels()->AllPhysicsWheels())
            if (wheel && wheel->IsGrounded()) ++grounded;
        const float j = setting.EachGroundedWheelProvideJumpSpeed() * static_cast<float>(grounded) *
                        setting.JumpControlToSpeedCurve().Evaluate(g);
        // Several frames may pass before a physics step, so an unspent request gives way only to a
        // stronger one: with 3 pending, 2 is ignored and 4 replaces it.
        if (jumpSpeedUsed || j > currentJumpSpeed) {
            currentJumpSpeed = j;
            jumpSpeedUsed = false;
        }
    } else if (jumpSpeedUsed) {
        currentJumpSpeed = 0.0f;
        jumpSpeedUsed = false;
    }
}

void CarJumpAmplify::OnEntityFixedUpdate(float, float) {
    if (currentJumpSpeed <= 0.0f || jumpSpeedUsed) return;
    jumpSpeedUsed = true;
    CarEntity* car = OwnerEntityType();
    platform::Rigidbody* body = car->Rigidbody();
    platform::Vector3 v = body->Velocity();
    // The cap limits the jump, not the car: with a cap of 8 and a request of 10, a rise of 3
    // becomes 8, but a rise of 9 stays 9.
    v.y = platform::Mathf::Max(v.y, platform::Mathf::Min(CarSettings::Common().JumpMaxUpSpeed(), currentJumpSpeed));
    body->SetVelocity(v);
    car->FireComponentInnerEvent(this, OnCarJumpInnerEventArgs::Create(currentJumpSpeed));
    currentJumpSpeed = 0.0f;
}

}  // namespace game
