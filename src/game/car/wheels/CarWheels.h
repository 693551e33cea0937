#pragma once

#include <vector>

#include "platform/assets/FieldSet.h"
#include "platform/engine/Behaviour.h"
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

    Wheel* FrontLeftPhysicsWheel() const { return frontLeftPhysicsWheel; }
    Wheel* FrontRightPhysicsWheel() const { return frontRightPhysicsWheel; }
    Wheel* RearLeftPhysicsWheel() const { return rearLeftPhysicsWheel; }
    Wheel* RearRightPhysicsWheel() const { return rearRightPhysicsWheel; }
    const std::vector<Wheel*>& AllPhysicsWheels() const { return allPhysicsWheels; }
    const std::vector<Wheel*>& FrontPhysicsWheels() const { return frontPhysicsWheels; }
    const std::vector<Wheel*>& RearPhysicsWheels() const { return rearPhysicsWheels; }

    platform::Transform* FrontLeftWheelTrans() const { return frontLeftWheelTrans; }
    platform::Transform* FrontRightWheelTrans() const { return frontRightWheelTrans; }
    platform::Transform* RearLeftWheelTrans() const { return rearLeftWheelTrans; }
    platform::Transform* RearRightWheelTrans() const { return rearRightWheelTrans; }
    const std::vector<platform::Transform*>& AllVisualWheelTransforms() const { return allVisualWheelTransforms; }

    platform::Rigidbody* FrontLeftRigidbody() const { return frontLeftRigidbody; }
    platform::Rigidbody* FrontRightRigidbody() const { return frontRightRigidbody; }
    platform::Rigidbody* RearLeftRigidbody() const { return rearLeftRigidbody; }
    platform::Rigidbody* RearRightRigidbody() const { return rearRightRigidbody; }
    const std::vector<platform::Rigidbody*>& AllWheelsRigidbodies() const { return allWheelsRigidbodies; }

    const std::vector<platform::Vector3>& PhysicsWheelsOriginLocalPositions() const {
        return physicsWheelsOriginLocalPositions;
    }
    float WheelsRadius() const { return wheelsRadius; }
    float WheelsWidth() const { return wheelsWidth; }
    float WheelsSpringMaxForce() const { return wheelsSpringMaxForce; }
    float WheelsSuspensionDistance() const { return wheelsSuspensionDistance; }
    float WheelsDamperBumpForce() const { return wheelsDamperBumpForce; }
    float WheelsDamperReboundForce() const { return wheelsDamperReboundForce; }

    void SetWheelsParent(platform::GameObject* parentObject);

    static void Describe(platform::FieldSet<CarWheels>& f);

protected:
    void Awake() override;

private:
    Wheel* frontLeftPhysicsWheel = nullptr;
    Wheel* frontRightPhysicsWheel = nullptr;
    Wheel* rearLeftPhysicsWheel = nullptr;
    Wheel* rearRightPhysicsWheel = nullptr;
    std::vector<Wheel*> allPhysicsWheels;
    std::vector<Wheel*> frontPhysicsWheels;
    std::vector<Wheel*> rearPhysicsWheels;
    platform::Transform* frontLeftWheelTrans = nullptr;
    platform::Transform* frontRightWheelTrans = nullptr;
    platform::Transform* rearLeftWheelTrans = nullptr;
    platform::Transform* rearRightWheelTrans = nullptr;
    std::vector<platform::Transform*> allVisualWheelTransforms;
    platform::Rigidbody* frontLeftRigidbody = nullptr;
    platform::Rigidbody* frontRightRigidbody = nullptr;
    platform::Rigidbody* rearLeftRigidbody = nullptr;
    platform::Rigidbody* rearRightRigidbody = nullptr;
    std::vector<platform::Rigidbody*> allWheelsRigidbodies;
    std::vector<platform::Vector3> physicsWheelsOriginLocalPositions;
    float wheelsRadius = 0.0f;
    float wheelsWidth = 0.0f;
    float wheelsSpringMaxForce = 0.0f;
    float wheelsSuspensionDistance = 0.0f;
    float wheelsDamperBumpForce = 0.0f;
    float wheelsDamperReboundForce = 0.0f;
};

}  // namespace game
