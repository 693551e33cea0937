/*
 * Gathers the individually assigned wheel references into ordered lists and records the base wheel
 * parameters that the other wheel components work from. Awake does this once the references are in
 * place, and it also links each physics wheel to its visual. One set of base values serves all the
 * wheels, so Awake throws when the physics wheels differ in a shared parameter.
 */
#include "game/car/wheels/CarWheels.h"

#include <stdexcept>
#include <string>

#include "game/core/entity/CarColliderInfo.h"
#include "platform/assets/FieldDescription.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/wheel/WheelCollider.h"

namespace game {

// Registers the twelve assigned references under their member names. The lists and base values are
// left out because Awake derives them.
void CarWheels::Describe(platform::FieldSet<CarWheels>& f) {
    f.Field("frontLeftPhysicsWheel", &CarWheels::frontLeftPhysicsWheel)
        .Field("frontRightPhysicsWheel", &CarWheels::frontRightPhysicsWheel)
        .Field("rearLeftPhysicsWheel", &CarWheels::rearLeftPhysicsWheel)
        .Field("rearRightPhysicsWheel", &CarWheels::rearRightPhysicsWheel)
        .Field("frontLeftWheelTrans", &CarWheels::frontLeftWheelTrans)
        .Field("frontRightWheelTrans", &CarWheels::frontRightWheelTrans)
        .Field("rearLeftWheelTrans", &CarWheels::rearLeftWheelTrans)
        .Field("rearRightWheelTrans", &CarWheels::rearRightWheelTrans)
        .Field("frontLeftRigidbody", &CarWheels::frontLeftRigidbody)
        .Field("frontRightRigidbody", &CarWheels::frontRightRigidbody)
        .Field("rearLeftRigidbody", &CarWheels::rearLeftRigidbody)
        .Field("rearRightRigidbody", &CarWheels::rearRightRigidbody);
}

namespace {

// Compares with a tolerance, so tiny rounding differences pass. The wheel's object name is added
// to the message to show which wheel disagrees with the first one.
void CheckSame(float base, float value, const char* message, const platform::WheelCollider* wheel) {
    if (!platform::Mathf::Approximately(base, value)) throw std::runtime_error(message + wheel->gameObject()->Name());
}

// Tags a wheel body as a front or rear wheel part. A missing body, or one without CarColliderInfo,
// is skipped.
void SetPartType(platform::Rigidbody* body, CarColliderPartType type) {
    if (!body) return;
    if (auto* info = body->gameObject()->GetComponent<CarColliderInfo>()) info->SetColliderPartType(type);
}

}  // namespace

void CarWheels::Awake() {
    // The order front left, front right, rear left, rear right is a contract: visual wheels use
    // the same one, and CarWheelLoader takes even indices as left. The lists are copies, so
    // reassigning a single reference later would not reach them.
    allPhysicsWheels = {frontLeftPhysicsWheel, frontRightPhysicsWheel, rearLeftPhysicsWheel, rearRightPhysicsWheel};
    frontPhysicsWheels = {frontLeftPhysicsWheel, frontRightPhysicsWheel};
    rearPhysicsWheels = {rearLeftPhysicsWheel, rearRightPhysicsWheel};
    platform::Transform* visuals[4] = {frontLeftWheelTrans, frontRightWheelTrans, rearLeftWheelTrans,
                                       rearRightWheelTrans};
    for (int i = 0; i < 4; ++i)
        if (allPhysicsWheels[static_cast<std::size_t>(i)])
            allPhysicsWheels[static_cast<std::size_t>(i)]->SetVisual(visuals[i]);

    // Positions are recorded before any scaling, since CarWheelSizeControl later moves the wheels
    // and computes each shift from these originals.
    physicsWheelsOriginLocalPositions.clear();
    bool first = true;
    for (platform::WheelCollider* wheel : allPhysicsWheels) {
        if (!wheel) continue;
        physicsWheelsOriginLocalPositions.push_back(wheel->transform()->LocalPosition());
        // The first wheel present sets the base values and has nothing to be compared with; if its
        // radius is 0.35, each later wheel must also have about 0.35.
        if (first) {
            first = false;
            wheelsRadius = wheel->radius;
            wheelsWidth = wheel->width;
            wheelsSuspensionDistance = wheel->suspensionDistance;
            wheelsDamperBumpForce = wheel->damper.bumpForce;
            wheelsDamperReboundForce = wheel->damper.reboundForce;
            wheelsSpringMaxForce = wheel->spring.maxForce;
            continue;
        }
        CheckSame(wheelsRadius, wheel->radius, "轮胎尺寸半径不统一 ", wheel);
        CheckSame(wheelsWidth, wheel->width, "轮胎尺寸宽度不统一 ", wheel);
        CheckSame(wheelsSuspensionDistance, wheel->suspensionDistance, "轮胎尺寸悬挂长度不统一 ", wheel);
        CheckSame(wheelsDamperBumpForce, wheel->damper.bumpForce, "轮胎尺寸悬挂Damper Bump Force不统一 ", wheel);
        CheckSame(wheelsDamperReboundForce, wheel->damper.reboundForce, "轮胎尺寸悬挂Damper Rebound Force不统一 ",
                  wheel);
        CheckSame(wheelsSpringMaxForce, wheel->spring.maxForce, "轮胎尺寸悬挂Spring.maxForce不统一 ", wheel);
    }

    // Null pivots stay in the list, so an index still names the same wheel when one is missing.
    allVisualWheelTransforms = {frontLeftWheelTrans, frontRightWheelTrans, rearLeftWheelTrans, rearRightWheelTrans};
    SetPartType(frontLeftRigidbody, CarColliderPartType::FrontWheel);
    SetPartType(frontRightRigidbody, CarColliderPartType::FrontWheel);
    SetPartType(rearLeftRigidbody, CarColliderPartType::RearWheel);
    SetPartType(rearRightRigidbody, CarColliderPartType::RearWheel);
    allWheelsRigidbodies.clear();
    // Missing bodies are dropped, so the index matches the wheel order only when all four exist;
    // CarWheelPhysicMove checks the size before relying on it.
    for (platform::Rigidbody* body : {frontLeftRigidbody, frontRightRigidbody, rearLeftRigidbody, rearRightRigidbody})
        if (body) allWheelsRigidbodies.push_back(body);
}

void CarWheels::SetWheelsParent(platform::GameObject* parentObject) {
    // Works on the list built in Awake, so a call before that changes nothing.
    for (platform::WheelCollider* wheel : allPhysicsWheels)
        if (wheel) wheel->SetParentObject(parentObject);
}

}  // namespace game
