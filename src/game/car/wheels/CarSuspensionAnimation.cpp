/*
 * Sets the rotation of both suspension shafts from the current wheel positions in each update, and
 * does nothing for a car without shaft bones or wheels.
 */
#include "game/car/wheels/CarSuspensionAnimation.h"

#include "game/car/wheels/CarSuspensionBone.h"
#include "game/car/wheels/CarWheels.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Quaternion.h"

namespace game {

namespace {

// Turns the shaft towards the middle of the axle running from `from` to `to`.
void AimShaft(platform::Transform* shaft, const platform::Transform* from, const platform::Transform* to) {
    if (!shaft || !from || !to) return;
    const platform::Vector3 a = (to->Position() - from->Position()).Normalized();
    const platform::Vector3 m = (from->Position() + to->Position()) * 0.5f;
    // The look rotation faces away from the axle's middle with the axle as up. The quarter turn is
    // multiplied on the left, so it is made about the axle in world space.
    shaft->SetRotation(platform::Quaternion::AngleAxis(90.0f, -a) *
                       platform::Quaternion::LookRotation(shaft->Position() - m, a));
}

}  // namespace

void CarSuspensionAnimation::OnEntityUpdate(float, float) {
    CarEntity* car = OwnerEntityType();
    CarSuspensionBone* bone = car->SuspensionBone();
    CarWheels* wheels = car->Wheels();
    if (!bone || !wheels) return;
    // The wheels are passed left to right here but right to left for the front, which reverses the
    // axle direction; swapping a pair would turn its shaft over.
    AimShaft(bone->BackShaft(), wheels->RearLeftWheelTrans(), wheels->RearRightWheelTrans());
    AimShaft(bone->FrontShaft(), wheels->FrontRightWheelTrans(), wheels->FrontLeftWheelTrans());
}

}  // namespace game
