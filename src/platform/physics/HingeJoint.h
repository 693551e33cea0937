#pragma once

#include <memory>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"
#include "platform/engine/math/Vector3.h"

class btHingeConstraint;

namespace platform {

template <class T>
class FieldSet;
class PhysicsWorld;
class Rigidbody;

// Angle limits of a hinge, in degrees.
struct JointLimits {
    static void Describe(FieldSet<JointLimits>& f);
    float min = 0.0f;
    float max = 0.0f;
};

// Holds its object's body to the connected body (or to the world when none) about one axis. The joint exists
// while both bodies are in the world; it is rebuilt when either comes back.
class HingeJoint : public Behaviour {
public:
    // Serialized fields, for object templates and scenes.
    static void Describe(FieldSet<HingeJoint>& f);

    HingeJoint();
    ~HingeJoint() override;

    Rigidbody* ConnectedBody() const { return connectedBody.Get(); }
    void SetConnectedBody(Rigidbody* body);
    // Anchor and axis in the object's local space.
    Vector3 anchor;
    Vector3 axis{1, 0, 0};
    bool useLimits = false;
    JointLimits limits;

    // Current angle about the axis in degrees (0 while the joint is not built).
    float Angle() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDetached() override;

private:
    friend class PhysicsWorld;
    ObjectRef<Rigidbody> connectedBody;
    std::unique_ptr<btHingeConstraint> constraint;
    PhysicsWorld* world = nullptr;
    Rigidbody* builtA = nullptr;
    Rigidbody* builtB = nullptr;
};

}  // namespace platform
