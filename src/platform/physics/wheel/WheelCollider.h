#pragma once

#include <array>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/wheel/WheelHit.h"

namespace platform {

template <class T>
class FieldSet;

class GameObject;
class PhysicsWorld;
class Rigidbody;
class Transform;

// Spring of a wheel's suspension. maxForce is the force at full compression (linear in between); maxLength
// follows the wheel's suspensionDistance; length is the current distance from the anchor to the wheel centre
// (maxLength while airborne).
struct WheelSpring {
    static void Describe(FieldSet<WheelSpring>& f);
    float maxForce = 20000.0f;
    float maxLength = 0.3f;
    float length = 0.3f;
};

// Damping rates of the suspension in N·s/m: bump while compressing, rebound while extending.
struct WheelDamper {
    static void Describe(FieldSet<WheelDamper>& f);
    float bumpForce = 4000.0f;
    float reboundForce = 4000.0f;
};

// A wheel on a rigid body, simulated once per fixed step before the body's solve. Its object's position is the
// anchor, the top of the suspension travel; the ground is found by a ray down the body's up axis for the travel
// plus the radius, ignoring triggers, the wheel's own body and the layers outside groundLayerMask. All parameters
// may change every step: nothing is rebuilt.
class WheelCollider : public Behaviour {
public:
    // Serialized fields, for object templates and scenes.
    static void Describe(FieldSet<WheelCollider>& f);
    WheelCollider();
    ~WheelCollider() override;

    float radius = 0.4f;
    float width = 0.25f;
    float suspensionDistance = 0.3f;
    WheelSpring spring;
    WheelDamper damper;
    // N·m. A brake of the largest float locks the wheel.
    float motorTorque = 0.0f;
    float brakeTorque = 0.0f;
    float steerAngle = 0.0f;  // degrees about the body's up axis
    // Grip coefficients (times the suspension load) along and across the wheel.
    float forwardFriction = 1.0f;
    float sidewaysFriction = 1.0f;
    float mass = 20.0f;  // for the wheel's spin while airborne
    // The car layer (8) and the volume layers (2, 4, 5, 9, 11, 12, 13, 15, 16) are not ground.
    int groundLayerMask = ~((1 << 2) | (1 << 4) | (1 << 5) | (1 << 8) | (1 << 9) | (1 << 11) | (1 << 12) | (1 << 13) |
                            (1 << 15) | (1 << 16));

    bool IsGrounded() const { return grounded; }
    // False (and `hit` untouched) while airborne.
    bool GetGroundHit(WheelHit& hit) const;
    const WheelHit& GroundHit() const { return groundHit; }
    float Rpm() const;
    // Rim speed, ω·r, in m/s (positive forward).
    float Speed() const { return angularVelocity * radius; }
    // Wheel centre and rotation (spin and steer) as of the last step.
    void GetWorldPose(Vector3& position, Quaternion& rotation) const;

    // The object whose pose is written every step (position and rotation, never its scale).
    Transform* Visual() const { return visual.Get(); }
    void SetVisual(Transform* value) { visual = value; }
    // The object whose rigid body the wheel acts on; default: the nearest body up the hierarchy.
    GameObject* ParentObject() const { return parentObject.Get(); }
    void SetParentObject(GameObject* value) { parentObject = value; }
    // An optional collider object sized with the wheel by its owner; none is made by default.
    GameObject* RimColliderObject() const { return rimCollider.Get(); }
    void SetRimColliderObject(GameObject* value) { rimCollider = value; }
    // The body the wheel acts on, or null.
    Rigidbody* AttachedRigidbody() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDetached() override;

private:
    friend class PhysicsWorld;
    void Cast();
    void Drive(float dt);
    void AfterStep(float dt);
    float SafeRadius() const;

    PhysicsWorld* world = nullptr;
    ObjectRef<Transform> visual;
    ObjectRef<GameObject> parentObject;
    ObjectRef<GameObject> rimCollider;
    Rigidbody* body = nullptr;  // this step's body, valid inside the step only
    bool grounded = false;
    WheelHit groundHit;
    RaycastHit rayHit;
    Vector3 up{0, 1, 0};
    float angularVelocity = 0.0f;  // rad/s
    float spinAngle = 0.0f;        // degrees
    float rawLength = 0.0f;        // may be negative when the wheel is pressed into the ground
    std::array<RaycastHit, 8> hits{};
};

}  // namespace platform
