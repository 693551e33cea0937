/*
 * Plays the nitrogen effects for as long as it is attached and, each physics step, pushes the car
 * along its own facing and enforces a minimum speed.
 */
#include "game/car/driving/CarBoostAtTimeAttackFinish.h"

#include "game/car/CarEntity.h"
#include "game/car/CarSettings.h"
#include "game/core/utility/ExtensionUtility.h"
#include "game/data/settings/GameSetting.h"
#include "platform/physics/Rigidbody.h"

namespace game {

using platform::Vector3;

void CarBoostAtTimeAttackFinish::OnComponentAttach() {
    EntityComponentBase::OnComponentAttach();
    Utility::ExtensionUtility::Play(OwnerEntityType()->NitrogenFxs());
}

void CarBoostAtTimeAttackFinish::OnComponentDetach() {
    EntityComponentBase::OnComponentDetach();
    Utility::ExtensionUtility::Stop(OwnerEntityType()->NitrogenFxs());
}

void CarBoostAtTimeAttackFinish::OnEntityFixedUpdate(float, float) {
    const auto& setting = CarSettings::Game();
    platform::Rigidbody* body = OwnerEntityType()->Rigidbody();
    body->AddForce((body->Rotation() * Vector3::forward()) * setting.TimeAttackFinishRoadPushForce());
    const Vector3 v = body->Velocity();
    const float speed = v.Magnitude();
    // Only the length of the velocity changes: (0, 3, 4) with a minimum of 10 becomes (0, 6, 8). A
    // car at exactly zero speed has no direction to scale, so the push alone must start it.
    if (speed > 0.0f && speed < setting.TimeAttackFinishMinSpeed())
        body->SetVelocity(v / speed * setting.TimeAttackFinishMinSpeed());
}

}  // namespace game
