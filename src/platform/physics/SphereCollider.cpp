/*
 * Supplies the sphere's collision shape, its scaling and its closest-point query. The shape is
 * built from the unscaled radius, and ShapeScaling gives the factor that ClosestPoint also
 * applies.
 */
#include "platform/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Transform.h"
#include "platform/physics/BulletMath.h"

namespace platform {

void SphereCollider::SetRadius(float value) {
    radius = value;
    GeometryChanged();
}

std::unique_ptr<btCollisionShape> SphereCollider::BuildShape() const {
    return std::make_unique<btSphereShape>(std::max(std::fabs(radius), 1e-4f));
}

// A sphere stays a sphere: the largest axis of the scale wins.
Vector3 SphereCollider::ShapeScaling(Vector3 s) const {
    float m = std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
    return {m, m, m};
}

Vector3 SphereCollider::ClosestPoint(Vector3 position) const {
    Transform* t = transform();
    Vector3 c = t->TransformPoint(center);
    float r = std::fabs(radius) * ShapeScaling(t->LossyScale()).x;
    Vector3 d = position - c;
    float m = d.Magnitude();
    // A point inside is returned unchanged, which also avoids dividing by zero at the centre. With
    // radius 1, a point 4 away is pulled in to a quarter of its offset.
    return m <= r ? position : c + d * (r / m);
}

}  // namespace platform
