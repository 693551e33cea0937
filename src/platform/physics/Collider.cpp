/*
 * Ties a collider's life as a component to the physics world. Enabling it, or editing its
 * geometry, centre or trigger flag while the world knows it, queues it with MarkPending;
 * disabling, detaching or destroying it calls RemoveCollider. Surface changes skip the queue and
 * are written straight to the live Bullet objects.
 */
#include "platform/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace platform {

Collider::Collider() {
    PhysicsWorld::ColliderMade();
}

Collider::~Collider() {
    PhysicsWorld::ColliderGone();
    // A collider that is queued but not yet registered has no world pointer, so the current world
    // is asked instead: a queue entry must not outlive the collider.
    if (PhysicsWorld* w = world ? world : PhysicsWorld::Current()) w->RemoveCollider(this);
}

void Collider::OnTransformChanged() {
    if (world) world->ColliderMoved(this);
}

void Collider::OnEnable() {
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->MarkPending(this);
}

void Collider::OnDisable() {
    if (PhysicsWorld* w = world ? world : PhysicsWorld::Current()) w->RemoveCollider(this);
}

void Collider::OnDetached() {
    OnDisable();
}

void Collider::SetIsTrigger(bool value) {
    if (isTrigger == value) return;
    isTrigger = value;
    if (world || pending) PhysicsWorld::Current()->MarkPending(this);
}

void Collider::SetMaterial(const PhysicMaterial& value) {
    material = value;
    if (object) {
        object->setFriction(value.dynamicFriction);
        object->setRestitution(value.bounciness);
    }
    // A body takes the surface of its first collider.
    if (body && childIndex == 0 && body->rb) {
        body->rb->setFriction(value.dynamicFriction);
        body->rb->setRestitution(value.bounciness);
    }
}

void Collider::SetCenter(Vector3 value) {
    center = value;
    if (world || pending) PhysicsWorld::Current()->MarkPending(this);
}

void Collider::GeometryChanged() {
    // SetCenter leaves this flag alone, because the shape is built around the centre and does not
    // depend on it.
    shapeDirty = true;
    if (world || pending) PhysicsWorld::Current()->MarkPending(this);
}

Vector3 Collider::ShapeScaling(Vector3 s) const {
    return {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
}

Bounds Collider::GetBounds() const {
    // Lets the world take in queued changes first, so that bounds read right after an edit are not
    // stale.
    if (PhysicsWorld* w = world ? world : (pending ? PhysicsWorld::Current() : nullptr)) w->BeforeQuery();
    if (!world || !shape) return Bounds(transform()->Position(), Vector3::zero());
    btTransform xf;
    // The child's transform is relative to the body, so the body's world transform must come first
    // in the product.
    if (childIndex >= 0 && body)
        xf = body->rb->getWorldTransform() * body->compound->getChildTransform(childIndex);
    else
        xf = object->getWorldTransform();
    btVector3 lo, hi;
    shape->getAabb(xf, lo, hi);
    return Bounds::FromMinMax(bt::FromBt(lo), bt::FromBt(hi));
}

Vector3 Collider::ClosestPoint(Vector3 position) const {
    Bounds b = GetBounds();
    // Clamps on each axis, so a point inside the box comes back unchanged.
    return Vector3::Max(b.min(), Vector3::Min(b.max(), position));
}

}  // namespace platform
