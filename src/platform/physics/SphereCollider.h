/*
 * Declares a collider that stays round under uneven scale; changing its radius through SetRadius
 * reports the geometry change to the base class.
 */
#pragma once

#include "platform/physics/Collider.h"

namespace platform {

template <class T>
class FieldSet;

class SphereCollider : public Collider {
public:
    // Serialized fields, for object templates and scenes.
    static void Describe(FieldSet<SphereCollider>& f);
    Vector3 ClosestPoint(Vector3 position) const override;
    float Radius() const { return radius; }
    void SetRadius(float value);

protected:
    std::unique_ptr<btCollisionShape> BuildShape() const override;
    Vector3 ShapeScaling(Vector3 lossyScale) const override;

private:
    // Local radius before scaling; negative values act by their magnitude.
    float radius = 0.5f;
};

}  // namespace platform
