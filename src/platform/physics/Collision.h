#pragma once

#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/math/Vector3.h"

namespace platform {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// One point of a contact, seen from the receiving collider: the normal points from the other collider towards it.
struct ContactPoint {
    Vector3 point;
    Vector3 normal;
    float separation = 0.0f;
    float impulse = 0.0f;
    ObjectRef<Collider> thisCollider;
    ObjectRef<Collider> otherCollider;
};

// A contact between two colliders, as an owned copy that stays valid after the physics step (the collision
// event is queued and read later in the frame).
class Collision {
public:
    // The other side.
    Collider* collider() const { return otherCollider.Get(); }
    Rigidbody* rigidbody() const { return otherBody.Get(); }
    // The other body's object, or the other collider's when it has no body.
    GameObject* gameObject() const;
    Transform* transform() const;

    int contactCount() const { return static_cast<int>(contacts.size()); }
    const ContactPoint& GetContact(int index) const { return contacts.at(static_cast<std::size_t>(index)); }

    std::vector<ContactPoint> contacts;
    // Total impulse the solver applied to the receiver in this step (N·s).
    Vector3 impulse;
    // Velocity of the other side relative to the receiver at the first contact, taken before the step.
    Vector3 relativeVelocity;
    ObjectRef<Collider> otherCollider;
    ObjectRef<Rigidbody> otherBody;
};

}  // namespace platform
