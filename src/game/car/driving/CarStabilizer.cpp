/*
 * Corrects the body's rotation and then the wheels' small hops in each physics step. Pitch is
 * pushed back by torque while the wheels at the raised or dipped end are off the ground, and roll
 * by cancelling spin. The jump event that CarJumpAmplify fires starts a timer that keeps hop
 * damping from eating a real jump. Setting stopPitchClamp switches off the pitch part and the hop
 * damping, but roll stays limited.
 */
#include "game/car/driving/CarStabilizer.h"

#include "game/car/CarEntity.h"
#include "game/car/CarSettings.h"
#include "game/car/detectors/CarStableDetector.h"
#include "game/car/input/CarInputBase.h"
#include "game/car/wheels/CarWheels.h"
#include "game/core/GameLayer.h"
#include "game/core/events/OnCarJumpInnerEventArgs.h"
#include "game/data/settings/CarCommonPropertySetting.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/wheel/WheelCollider.h"

namespace game {

using platform::ForceMode;
using platform::Vector3;

void CarStabilizer::OnComponentAttach() {
    EntityComponentBase::OnComponentAttach();
    // With no wheel marked as grounded, the first step cannot mistake a car attached in the air
    // for one that has just left the road.
    lastFrameWheelGroundedResult.fill(false);
    OwnerEntityType()->SubscribeEntityInnerEvent(OnCarJumpInnerEventArgs::UniqueId(),
                                                 platform::EventHandler::Bind<&CarStabilizer::OnCarJumped>(this));
    // Lines the principal axes of inertia up with the body's own axes.
    OwnerEntityType()->Rigidbody()->SetInertiaTensorRotation(platform::Quaternion::identity());
}

void CarStabilizer::OnComponentDetach() {
    EntityComponentBase::OnComponentDetach();
    // Must name the same event and handler as the subscription made on attach, or the detached
    // component would still be called.
    OwnerEntityType()->UnSubscribeEntityInnerEvent(OnCarJumpInnerEventArgs::UniqueId(),
                                                   platform::EventHandler::Bind<&CarStabilizer::OnCarJumped>(this));
}

void CarStabilizer::OnCarJumped(void*, const platform::GameEventArgs&) {
    // A second jump restarts the pause rather than extending it. The timer runs down only in
    // SuppressMicroJumps, so it stands still while stopPitchClamp is set.
    ignoreSuppressTimer = IgnoreSuppressAfterJump;
}

void CarStabilizer::OnEntityFixedUpdate(float elapseSeconds, float) {
    ConstrainAngles(elapseSeconds);
    if (!stopPitchClamp) SuppressMicroJumps(elapseSeconds);
}

void CarStabilizer::ConstrainAngles(float dt) {
    const auto& setting = CarSettings::Common();
    platform::Rigidbody* body = OwnerEntityType()->Rigidbody();
    const Vector3 w = body->AngularVelocity();
    const platform::Quaternion rotation = body->Rotation();
    const Vector3 f = rotation * Vector3::forward();
    const Vector3 r = rotation * Vector3::right();
    const Vector3 fp = Vector3::ProjectOnPlane(f, Vector3::right());

    if (!stopPitchClamp) {
        const auto* detector = GetEntityComponent<CarStableDetector>(CarStableDetector::UniqueId());
        const bool frontGrounded = detector && detector->GroundedFrontWheelCount() > 0;
        const bool rearGrounded = detector && detector->GroundedRearWheelCount() > 0;
        const Vector3 wp = Vector3::ProjectOnPlane(Vector3::forward(), r);
        const float pitch = Vector3::SignedAngle(fp, wp, r);  // nose up is positive
        const float up = setting.PitchLimitUpAngle(), down = setting.PitchLimitDownAngle();
        // Positive torque about the right axis lowers the nose. The push is at least 1: for a car
        // pointing along the lane, w.x = -3 gets +3 and stops rising, while w.x = -0.2 gets +1 and
        // starts to drop. VelocityChange makes this independent of mass.
        if (pitch > up && !frontGrounded)
            body->AddTorque(r * platform::Mathf::Max(-w.x, 1.0f), ForceMode::VelocityChange);
        else if (pitch < -down && !rearGrounded)
            body->AddTorque(r * platform::Mathf::Min(-w.x, -1.0f), ForceMode::VelocityChange);
        const float wr = Vector3::Dot(w, r);
        const float start = setting.PitchStartAdjustPercent();
        // A softer push starts before the limit, and only while the car is not already turning
        // back. With a limit of 40 and a start share of 0.5 it acts from 20 degrees; at pitch 30
        // and a step of 0.02 it adds 0.6. The spin was sampled at the top of the method, so the
        // push above is not counted in it.
        if ((wr <= 0.0f && pitch > up * start && !frontGrounded) ||
            (wr >= 0.0f && pitch < -down * start && !rearGrounded))
            body->AddTorque(r * (pitch * dt), ForceMode::VelocityChange);
    }

    const Vector3 rp = Vector3::ProjectOnPlane(Vector3::right(), fp);
    const float roll = Vector3::SignedAngle(r, rp, fp);
    const float s = Vector3::Dot(w, fp);
    const float limit = setting.RollLimitAngle();
    // Opposite signs mean the spin is still increasing the tilt. Spin that brings the car back is
    // left alone, so a car past the limit can recover.
    if ((s < 0.0f && roll > limit) || (s > 0.0f && roll < -limit))
        body->SetAngularVelocity({w.x, w.y, 0.0f});
    else
        body->SetAngularVelocity(w);
}

void CarStabilizer::SuppressMicroJumps(float dt) {
    const auto& setting = CarSettings::Common();
    ignoreSuppressTimer = platform::Mathf::Max(ignoreSuppressTimer - dt, 0.0f);
    platform::Rigidbody* body = OwnerEntityType()->Rigidbody();
    const auto* input = GetEntityComponent<CarInputBase>(CarInputBase::UniqueId());
    const float n = input ? input->WheelScaleNormalized() : 0.5f;
    const auto& wheels = OwnerEntityType()->Wheels()->AllPhysicsWheels();
    for (std::size_t i = 0; i < wheels.size() && i < lastFrameWheelGroundedResult.size(); ++i) {
        platform::WheelCollider* wheel = wheels[i];
        if (!wheel) continue;
        const Vector3 origin = wheel->transform()->Position();
        // The ray reaches as far as a fully extended spring plus the wheel radius, so a miss means
        // the road is out of the wheel's reach.
        if (platform::Physics::Raycast(origin, Vector3::down(), wheel->spring.maxLength + wheel->radius,
                                       GameLayerMask::Road)) {
            lastFrameWheelGroundedResult[i] = true;
            continue;
        }
        // Damping acts only in the step where a wheel leaves the road, since the flag is cleared
        // below. The exact comparison with 0 works because the timer is clamped to exactly 0.
        if (lastFrameWheelGroundedResult[i]) {
            const Vector3 p = body->GetPointVelocity(origin);
            if (p.y > 0.0f && ignoreSuppressTimer == 0.0f) {
                const float k = platform::Mathf::LerpUnclamped(setting.MINScaleWheelSuppressMicroJumpForcePercent(),
                                                               setting.MAXScaleWheelSuppressMicroJumpForcePercent(),
                                                               platform::Mathf::Clamp01(n));
                // Cancels the share k of the rise at the wheel: k = 0.5 and p.y = 2 give a change
                // of -1. Applying it at the wheel also turns the body, which lowers that corner
                // most.
                body->AddForceAtPosition({0.0f, -k * p.y, 0.0f}, origin, ForceMode::VelocityChange);
            }
        }
        lastFrameWheelGroundedResult[i] = false;
    }
}

}  // namespace game
