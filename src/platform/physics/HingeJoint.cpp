/*
 * Adds the joint to the physics world when enabled and takes it out when disabled, detached or
 * destroyed. No constraint is built here, so an enabled joint can still be without one.
 */
#include "platform/physics/HingeJoint.h"

#include "platform/physics/BulletMath.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace platform {

HingeJoint::HingeJoint() = default;

HingeJoint::~HingeJoint() {
    if (world) world->RemoveJoint(this);
}

void HingeJoint::SetConnectedBody(Rigidbody* body) {
    connectedBody = body;
    if (world) world->DropJointConstraint(this);  // rebuilt before the next step
}

float HingeJoint::Angle() const {
    // Bullet reports radians, while callers get degrees.
    return constraint ? constraint->getHingeAngle() * Mathf::Rad2Deg : 0.0f;
}

void HingeJoint::OnEnable() {
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->AddJoint(this);
}

void HingeJoint::OnDisable() {
    if (world) world->RemoveJoint(this);
}

void HingeJoint::OnDetached() {
    OnDisable();
}

}  // namespace platform
