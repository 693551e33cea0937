/*
 * Connects a component to a Bullet rigid body whose origin sits at the centre of mass, while
 * callers see the pose of the object. The world pointer is set only while the body takes part in a
 * PhysicsWorld, and most methods fall back to the transform, return zero or do nothing without it.
 * Forces collect in the pending fields until the step, whereas velocity sets go straight to
 * Bullet. Changes to mass data set a dirty flag that is resolved before a step or when a getter
 * needs the result.
 */
#include "platform/physics/Rigidbody.h"

#include <algorithm>

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

namespace platform {

using bt::FromBt;
using bt::ToBt;

Rigidbody::Rigidbody() {
    // Paired with BodyGone in the destructor, so it covers bodies that were never enabled as well.
    PhysicsWorld::BodyMade();
}

// Mass properties read between steps see colliders added or moved since.
void Rigidbody::RefreshMassProperties() const {
    if (!world) return;
    world->ResolvePending();
    // Getters are const but may have to rebuild cached mass data, hence the cast. The flag is
    // tested after ResolvePending, so work settled there isn't repeated.
    if (massDirty) world->PrepareBody(const_cast<Rigidbody*>(this), false);
}

Rigidbody::~Rigidbody() {
    PhysicsWorld::BodyGone();
    if (world) world->RemoveBody(this);
}

void Rigidbody::MarkMassDirty() {
    // Set even outside a world, so that the need for a refresh isn't lost before the body is
    // added.
    massDirty = true;
    if (world) world->QueueMassRefresh(this);
}

void Rigidbody::OnTransformChanged() {
    if (world) world->BodyMoved(this);
}

void Rigidbody::OnEnable() {
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->AddBody(this);
}

void Rigidbody::OnDisable() {
    if (world) world->RemoveBody(this);
}

void Rigidbody::OnDetached() {
    OnDisable();
}

void Rigidbody::SetMass(float value) {
    // Zero and negative masses become 1e-7, which keeps the division in AddForce defined.
    mass = std::max(value, 1e-7f);
    MarkMassDirty();
}

void Rigidbody::SetUseGravity(bool value) {
    useGravity = value;
    if (world) world->RefreshBodyFlags(this);
}

void Rigidbody::SetIsKinematic(bool value) {
    if (isKinematic == value) return;
    isKinematic = value;
    // A target set under the old mode must not steer the body in the new one.
    hasKinematicTarget = false;
    if (world) world->RefreshBodyFlags(this);
}

void Rigidbody::SetConstraints(RigidbodyConstraints value) {
    constraints = value;
    if (world) world->RefreshBodyFlags(this);
}

Vector3 Rigidbody::CenterOfMass() const {
    RefreshMassProperties();
    return centerOfMass;
}

void Rigidbody::SetCenterOfMass(Vector3 value) {
    RefreshMassProperties();
    // The object stays put; the body frame moves to the new centre.
    Vector3 p = Position();
    Quaternion q = Rotation();
    explicitCenterOfMass = true;
    centerOfMass = value;
    MarkMassDirty();
    if (world) world->PlaceBody(this, p, q);
}

void Rigidbody::ResetCenterOfMass() {
    explicitCenterOfMass = false;
    MarkMassDirty();
    RefreshMassProperties();
}

Vector3 Rigidbody::WorldCenterOfMass() const {
    if (!rb || !world) return transform()->TransformPoint(centerOfMass);
    RefreshMassProperties();
    return FromBt(rb->getCenterOfMassPosition());
}

Vector3 Rigidbody::InertiaTensor() const {
    RefreshMassProperties();
    return inertia;
}

void Rigidbody::SetInertiaTensor(Vector3 value) {
    explicitInertia = true;
    inertia = value;
    MarkMassDirty();
}

Vector3 Rigidbody::Velocity() const {
    return rb && world ? FromBt(rb->getLinearVelocity()) : Vector3::zero();
}

void Rigidbody::SetVelocity(Vector3 value) {
    if (!rb || !world || isKinematic || !value.IsFinite()) return;
    // The linear factor scales each axis, so an axis with factor 0 gets no velocity from this
    // call.
    rb->setLinearVelocity(ToBt(value) * rb->getLinearFactor());
    rb->activate(true);
}

Vector3 Rigidbody::AngularVelocity() const {
    return rb && world ? FromBt(rb->getAngularVelocity()) : Vector3::zero();
}

void Rigidbody::SetAngularVelocity(Vector3 value) {
    if (!rb || !world || isKinematic || !value.IsFinite()) return;
    rb->setAngularVelocity(ToBt(value) * rb->getAngularFactor());
    rb->activate(true);
}

Vector3 Rigidbody::GetPointVelocity(Vector3 worldPoint) const {
    if (!rb || !world) return Vector3::zero();
    // Linear velocity plus spin times offset from the centre of mass: a spin of (0, 2, 0) at
    // offset (1, 0, 0) adds (0, 0, -2).
    return Velocity() + Vector3::Cross(AngularVelocity(), worldPoint - FromBt(rb->getCenterOfMassPosition()));
}

Vector3 Rigidbody::GetRelativePointVelocity(Vector3 localPoint) const {
    return GetPointVelocity(transform()->TransformPoint(localPoint));
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    if (isKinematic || !force.IsFinite()) return;
    switch (mode) {
        case ForceMode::Force:
            pendingForce += force;
            break;
        case ForceMode::Acceleration:
            // Mass plays no part: an acceleration of 10 over a fixed step of 0.02 s adds 0.2 to
            // the velocity.
            pendingDeltaV += force * Time::FixedDeltaTime();
            break;
        case ForceMode::Impulse:
            // An impulse of 10 on a mass of 2 adds 5. The mass at the time of the call counts, not
            // the one at the step.
            pendingDeltaV += force / mass;
            break;
        case ForceMode::VelocityChange:
            pendingDeltaV += force;
            break;
    }
}

void Rigidbody::AddRelativeForce(Vector3 force, ForceMode mode) {
    AddForce(Rotation() * force, mode);
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    if (isKinematic || !torque.IsFinite()) return;
    switch (mode) {
        case ForceMode::Force:
            pendingTorque += torque;
            break;
        case ForceMode::Acceleration:
            pendingDeltaW += torque * Time::FixedDeltaTime();
            break;
        case ForceMode::Impulse:
            // The inverse inertia comes from the Bullet body, so an angular impulse given outside
            // a world is dropped. It is refreshed first and taken in world axes at the present
            // rotation.
            if (rb && world) {
                RefreshMassProperties();
                pendingDeltaW += FromBt(rb->getInvInertiaTensorWorld() * ToBt(torque));
            }
            break;
        case ForceMode::VelocityChange:
            pendingDeltaW += torque;
            break;
    }
}

void Rigidbody::AddRelativeTorque(Vector3 torque, ForceMode mode) {
    AddTorque(Rotation() * torque, mode);
}

void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode) {
    if (isKinematic || !force.IsFinite() || !position.IsFinite()) return;
    AddForce(force, mode);
    AddTorque(Vector3::Cross(position - WorldCenterOfMass(), force), mode);
}

Vector3 Rigidbody::Position() const {
    if (!rb || !world) return transform()->Position();
    const btTransform& xf = rb->getCenterOfMassTransform();
    return FromBt(xf.getOrigin()) - Rotation() * centerOfMass;
}

Quaternion Rigidbody::Rotation() const {
    if (!rb || !world) return transform()->Rotation();
    return FromBt(rb->getCenterOfMassTransform().getRotation()).Normalized();
}

void Rigidbody::SetPosition(Vector3 value) {
    if (!value.IsFinite()) return;
    transform()->SetPosition(value);
    // The transform is written first because it is the source of the new pose; the Bullet body is
    // then brought in line at once.
    if (world) world->PrepareBody(this, true);
}

void Rigidbody::SetRotation(Quaternion value) {
    transform()->SetRotation(value);
    if (world) world->PrepareBody(this, true);
}

void Rigidbody::MovePosition(Vector3 value) {
    if (!value.IsFinite()) return;
    if (!rb || !world) {
        transform()->SetPosition(value);
        return;
    }
    if (isKinematic) {
        // The target is a full pose, so the half not given is filled with the present one. If
        // MoveRotation has already set a target, its rotation is kept, and the two calls combine
        // in either order.
        if (!hasKinematicTarget) targetRotation = Rotation();
        targetPosition = value;
        hasKinematicTarget = true;
        return;
    }
    Quaternion q = Rotation();
    // Bullet wants the pose of the centre of mass, so the object position is shifted by the
    // rotated local centre.
    rb->setCenterOfMassTransform(ToBt(value + q * centerOfMass, q));
    hasKinematicTarget = true;  // written back after the step even if the body sleeps
    rb->activate(true);
}

void Rigidbody::MoveRotation(Quaternion value) {
    value = value.Normalized();
    if (!rb || !world) {
        transform()->SetRotation(value);
        return;
    }
    if (isKinematic) {
        if (!hasKinematicTarget) targetPosition = Position();
        targetRotation = value;
        hasKinematicTarget = true;
        return;
    }
    // Read before the rotation changes, so the body turns about the object's origin and not about
    // its centre of mass.
    Vector3 p = Position();
    rb->setCenterOfMassTransform(ToBt(p + value * centerOfMass, value));
    hasKinematicTarget = true;
    rb->activate(true);
}

void Rigidbody::Sleep() {
    // Cleared even outside a world, so forces buffered earlier don't act once the body is added.
    pendingForce = pendingTorque = pendingDeltaV = pendingDeltaW = Vector3::zero();
    if (!rb || !world) return;
    rb->setLinearVelocity(btVector3(0, 0, 0));
    rb->setAngularVelocity(btVector3(0, 0, 0));
    rb->clearForces();
    // The forced call sets the state regardless of the present one, which the ordinary Bullet
    // setter may decline to do.
    if (!isKinematic) rb->forceActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
    if (rb && world && !isKinematic) {
        if (rb->getActivationState() == ISLAND_SLEEPING) rb->forceActivationState(ACTIVE_TAG);
        // Also restarts Bullet's deactivation timer, so a body that was already awake stays awake
        // longer.
        rb->activate(true);
    }
}

bool Rigidbody::IsSleeping() const {
    // Kinematic bodies are reported as awake whatever state Bullet holds for them.
    return rb && world && !isKinematic && rb->getActivationState() == ISLAND_SLEEPING;
}

}  // namespace platform
