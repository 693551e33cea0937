#pragma once

#include <cstdint>
#include <memory>

#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/TransformWatcher.h"
#include "platform/physics/PhysicsTypes.h"

class btCollisionObject;
class btCollisionShape;

namespace platform {

template <class T>
class FieldSet;

class PhysicsWorld;
class Rigidbody;

// Base of the colliders. A collider under a rigid body (same object or below it) is compounded into that body;
// one without a body is static. Triggers and non-convex meshes are separate objects that follow their body.
// Enabling, disabling and (de)activating the object add it to and take it out of the physics world.
class Collider : public Behaviour, private TransformWatcher {
public:
    // Serialized fields, for object templates and scenes.
    static void Describe(FieldSet<Collider>& f);
    Collider();
    ~Collider() override;

    bool IsTrigger() const { return isTrigger; }
    void SetIsTrigger(bool value);
    // The body this collider moves with, or null when static.
    Rigidbody* AttachedRigidbody() const { return body; }
    // World-space bounding box (empty box at the object's position while not in the world).
    Bounds GetBounds() const;
    const PhysicMaterial& Material() const { return material; }
    void SetMaterial(const PhysicMaterial& value);
    // The point on (or in) the collider nearest to `position`, in world space (the bounds for meshes).
    virtual Vector3 ClosestPoint(Vector3 position) const;

    // Centre of the collider in its object's local space.
    Vector3 Center() const { return center; }
    void SetCenter(Vector3 value);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDetached() override;

    // The shape in the object's unscaled local space around Center(); scaled by ShapeScaling afterwards.
    virtual std::unique_ptr<btCollisionShape> BuildShape() const = 0;
    // Local scaling that fits the object's world scale to this shape kind.
    virtual Vector3 ShapeScaling(Vector3 lossyScale) const;
    // Whether the collider is its own world object even under a body.
    virtual bool Standalone() const { return isTrigger; }
    // Call after editing the geometry: the shape is rebuilt before the next step or query.
    void GeometryChanged();

    Vector3 center;

private:
    friend class PhysicsWorld;
    friend struct PhysicsAccess;
    friend class Rigidbody;
    void OnTransformChanged() override;
    bool isTrigger = false;
    PhysicMaterial material;

    // Physics-world state, managed by PhysicsWorld.
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> object;  // standalone (static, trigger, follower) only
    PhysicsWorld* world = nullptr;              // set while registered
    Rigidbody* body = nullptr;
    int childIndex = -1;
    bool pending = false;
    bool moveQueued = false;  // in the world's list of moved colliders
    bool shapeDirty = true;
    int layer = 0;
    std::uint64_t serial = 0;
    Vector3 syncedPosition;
    Quaternion syncedRotation;
    Vector3 syncedScale;
};

}  // namespace platform
