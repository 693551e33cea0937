#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/TransformWatcher.h"
#include "platform/physics/PhysicsTypes.h"

class btCompoundShape;
class btRigidBody;

namespace platform {

template <class T>
class FieldSet;

class Collider;
class PhysicsWorld;

// A simulated body on its object. Its colliders (on the object and below it, down to the next body) form one
// compound shape. Forces, torques and velocity changes are buffered and applied just before the physics step;
// direct velocity sets take effect at once. The inertia tensor is diagonal in the body's own axes.
class Rigidbody : public Behaviour, private TransformWatcher {
public:
    // Serialized fields, for object templates and scenes.
    static void Describe(FieldSet<Rigidbody>& f);
    Rigidbody();
    ~Rigidbody() override;

    float Mass() const { return mass; }
    void SetMass(float value);
    float Drag() const { return drag; }
    void SetDrag(float value) { drag = value < 0.0f ? 0.0f : value; }
    float AngularDrag() const { return angularDrag; }
    void SetAngularDrag(float value) { angularDrag = value < 0.0f ? 0.0f : value; }
    bool UseGravity() const { return useGravity; }
    void SetUseGravity(bool value);
    bool IsKinematic() const { return isKinematic; }
    // A body made dynamic falls and is pushed from the next step on, with its mass (in the world or not).
    void SetIsKinematic(bool value);
    RigidbodyConstraints Constraints() const { return constraints; }
    void SetConstraints(RigidbodyConstraints value);
    RigidbodyInterpolation Interpolation() const { return interpolation; }
    void SetInterpolation(RigidbodyInterpolation value) { interpolation = value; }  // poses are per step anyway
    float MaxAngularVelocity() const { return maxAngularVelocity; }
    void SetMaxAngularVelocity(float value) { maxAngularVelocity = value; }

    // Centre of mass in the object's local space. Automatic (volume-weighted centre of the colliders) until set.
    Vector3 CenterOfMass() const;
    void SetCenterOfMass(Vector3 value);
    void ResetCenterOfMass();
    Vector3 WorldCenterOfMass() const;
    // Diagonal inertia in the body's axes; automatic from the colliders until set.
    Vector3 InertiaTensor() const;
    void SetInertiaTensor(Vector3 value);
    Quaternion InertiaTensorRotation() const { return Quaternion::identity(); }
    // The principal axes are always the body's own axes; any rotation given is taken as identity.
    void SetInertiaTensorRotation(Quaternion) {}

    // World velocities. A set takes effect at once and wakes the body.
    Vector3 Velocity() const;
    void SetVelocity(Vector3 value);
    Vector3 AngularVelocity() const;
    void SetAngularVelocity(Vector3 value);
    Vector3 GetPointVelocity(Vector3 worldPoint) const;
    Vector3 GetRelativePointVelocity(Vector3 localPoint) const;

    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    // Linear part as AddForce; the angular part is (position - centre of mass) × force in the same mode (with
    // VelocityChange it adds directly to the angular velocity, without inertia).
    void AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode = ForceMode::Force);

    // Pose of the object (not of the centre of mass) as the physics world has it.
    Vector3 Position() const;
    void SetPosition(Vector3 value);
    Quaternion Rotation() const;
    void SetRotation(Quaternion value);
    // Kinematic bodies move there smoothly during the next step, pushing what they meet; dynamic bodies are
    // placed there at once and keep their velocity.
    void MovePosition(Vector3 value);
    void MoveRotation(Quaternion value);

    // Sleeping zeroes both velocities and drops pending forces.
    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDetached() override;

private:
    void RefreshMassProperties() const;
    // Mass properties are refreshed before the next step or query (at once where a read needs them).
    void MarkMassDirty();
    void OnTransformChanged() override;
    friend class PhysicsWorld;
    friend struct PhysicsAccess;
    friend class Collider;
    friend class WheelCollider;
    float mass = 1.0f;
    float drag = 0.0f;
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;
    RigidbodyConstraints constraints = RigidbodyConstraints::None;
    RigidbodyInterpolation interpolation = RigidbodyInterpolation::None;
    float maxAngularVelocity = 50.0f;
    bool explicitCenterOfMass = false;
    bool explicitInertia = false;
    Vector3 centerOfMass;
    Vector3 inertia{1, 1, 1};

    // Buffered until the step.
    Vector3 pendingForce, pendingTorque, pendingDeltaV, pendingDeltaW;
    bool hasKinematicTarget = false;
    Vector3 targetPosition;
    Quaternion targetRotation;

    // Physics-world state.
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> rb;
    std::vector<Collider*> colliders;  // compounded, by child index
    std::vector<Collider*> followers;  // standalone colliders moving with this body
    PhysicsWorld* world = nullptr;
    std::uint64_t serial = 0;  // registration order in the world
    bool massDirty = true;
    bool massQueued = false;  // in the world's list of bodies to re-prepare
    bool moveQueued = false;  // in the world's list of moved bodies
    int group = 0;
    int mask = 0;
    int joints = 0;  // built hinge constraints using this body
    Vector3 preStepVelocity, preStepAngularVelocity;
    Vector3 syncedPosition;
    Quaternion syncedRotation;
};

}  // namespace platform
