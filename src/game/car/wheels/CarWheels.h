/*
 * Gives the car's components one place to read wheel references and unscaled wheel parameters. The
 * assigned references come in as described fields, and Awake derives the lists and numbers from
 * them, so the list and number getters are meaningful after Awake. Callers get const access to the
 * lists, while the objects they refer to can still be changed, and the size, loader and body
 * components do change them.
 */
#pragma once

#include <vector>

#include "platform/assets/FieldSet.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"
#include "platform/engine/math/Vector3.h"

namespace platform {
class GameObject;
class Rigidbody;
class Transform;
class WheelCollider;
}  // namespace platform

namespace game {

// The car's four wheels: the physics wheels, the visual pivots the wheel models hang under, the wheels' own
// rigid bodies, and the base wheel parameters that the wheel-size model scales.
class CarWheels final : public platform::Behaviour {
public:
    using Wheel = platform::WheelCollider;

    // The single-wheel getters return the assigned reference as it is, which is null when none was
    // set.
    Wheel* FrontLeftPhysicsWheel() const { return frontLeftPhysicsWheel; }
    Wheel* FrontRightPhysicsWheel() const { return frontRightPhysicsWheel; }
    Wheel* RearLeftPhysicsWheel() const { return rearLeftPhysicsWheel; }
    Wheel* RearRightPhysicsWheel() const { return rearRightPhysicsWheel; }
    // Ordered front left, front right, rear left, rear right; entries can be null, so loops have
    // to check each one.
    const std::vector<platform::ObjectRef<Wheel>>& AllPhysicsWheels() const { return allPhysicsWheels; }
    const std::vector<platform::ObjectRef<Wheel>>& FrontPhysicsWheels() const { return frontPhysicsWheels; }
    const std::vector<platform::ObjectRef<Wheel>>& RearPhysicsWheels() const { return rearPhysicsWheels; }

    platform::Transform* FrontLeftWheelTrans() const { return frontLeftWheelTrans; }
    platform::Transform* FrontRightWheelTrans() const { return frontRightWheelTrans; }
    platform::Transform* RearLeftWheelTrans() const { return rearLeftWheelTrans; }
    platform::Transform* RearRightWheelTrans() const { return rearRightWheelTrans; }
    // Always four entries after Awake, in the order of the physics wheels, with null where a pivot
    // is not assigned.
    const std::vector<platform::ObjectRef<platform::Transform>>& AllVisualWheelTransforms() const {
        return allVisualWheelTransforms;
    }

    platform::Rigidbody* FrontLeftRigidbody() const { return frontLeftRigidbody; }
    platform::Rigidbody* FrontRightRigidbody() const { return frontRightRigidbody; }
    platform::Rigidbody* RearLeftRigidbody() const { return rearLeftRigidbody; }
    platform::Rigidbody* RearRightRigidbody() const { return rearRightRigidbody; }
    // Unlike the other lists it holds no null from Awake, so it is shorter when a body is not
    // assigned.
    const std::vector<platform::ObjectRef<platform::Rigidbody>>& AllWheelsRigidbodies() const {
        return allWheelsRigidbodies;
    }

    // Local positions from before any size change; the wheel-size code shifts x from these, so
    // repeated steps do not drift.
    const std::vector<platform::Vector3>& PhysicsWheelsOriginLocalPositions() const {
        return physicsWheelsOriginLocalPositions;
    }
    // Base parameters as read in Awake, zero before that. They do not follow the current size: the
    // live radius is on the WheelCollider.
    float WheelsRadius() const { return wheelsRadius; }
    float WheelsWidth() const { return wheelsWidth; }
    float WheelsSpringMaxForce() const { return wheelsSpringMaxForce; }
    float WheelsSuspensionDistance() const { return wheelsSuspensionDistance; }
    float WheelsDamperBumpForce() const { return wheelsDamperBumpForce; }
    float WheelsDamperReboundForce() const { return wheelsDamperReboundForce; }

    void SetWheelsParent(platform::GameObject* parentObject);

    // Lists the assigned fields by name; a new assigned reference has to be added there as well as
    // below.
    static void Describe(platform::FieldSet<CarWheels>& f);

protected:
    void Awake() override;

private:
    // The individual references are the source; the vectors beside them are built from them once,
    // in Awake.
    platform::ObjectRef<Wheel> frontLeftPhysicsWheel;
    platform::ObjectRef<Wheel> frontRightPhysicsWheel;
    platform::ObjectRef<Wheel> rearLeftPhysicsWheel;
    platform::ObjectRef<Wheel> rearRightPhysicsWheel;
    std::vector<platform::ObjectRef<Wheel>> allPhysicsWheels;
    std::vector<platform::ObjectRef<Wheel>> frontPhysicsWheels;
    std::vector<platform::ObjectRef<Wheel>> rearPhysicsWheels;
    platform::ObjectRef<platform::Transform> frontLeftWheelTrans;
    platform::ObjectRef<platform::Transform> frontRightWheelTrans;
    platform::ObjectRef<platform::Transform> rearLeftWheelTrans;
    platform::ObjectRef<platform::Transform> rearRightWheelTrans;
    std::vector<platform::ObjectRef<platform::Transform>> allVisualWheelTransforms;
    platform::ObjectRef<platform::Rigidbody> frontLeftRigidbody;
    platform::ObjectRef<platform::Rigidbody> frontRightRigidbody;
    platform::ObjectRef<platform::Rigidbody> rearLeftRigidbody;
    platform::ObjectRef<platform::Rigidbody> rearRightRigidbody;
    std::vector<platform::ObjectRef<platform::Rigidbody>> allWheelsRigidbodies;
    std::vector<platform::Vector3> physicsWheelsOriginLocalPositions;
    // One value for all wheels is enough because Awake rejects physics wheels that differ.
    float wheelsRadius = 0.0f;
    float wheelsWidth = 0.0f;
    float wheelsSpringMaxForce = 0.0f;
    float wheelsSuspensionDistance = 0.0f;
    float wheelsDamperBumpForce = 0.0f;
    float wheelsDamperReboundForce = 0.0f;
};

}  // namespace game
