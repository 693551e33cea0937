/*
 * Builds a Bullet capsule from a radius, a total height and an axis, and computes nearest points
 * directly from those numbers. The setters store a value and call GeometryChanged, which leaves
 * the rebuild for later. ClosestPoint applies ShapeScaling itself, so that its answer follows the
 * scaled shape.
 */
#include "platform/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/engine/Transform.h"
#include "platform/physics/BulletMath.h"

namespace platform {

void CapsuleCollider::SetRadius(float value) {
    radius = value;
    GeometryChanged();
}

void CapsuleCollider::SetHeight(float value) {
    height = value;
    GeometryChanged();
}

void CapsuleCollider::SetDirection(int value) {
    if (value < 0 || value > 2) throw std::out_of_range("capsule direction must be 0, 1 or 2");
    direction = value;
    GeometryChanged();
}

std::unique_ptr<btCollisionShape> CapsuleCollider::BuildShape() const {
    float r = std::max(std::fabs(radius), 1e-4f);
    // Bullet takes the distance between the cap centres, not the total height: height 2 and radius
    // 0.5 give 1. A height below the diameter gives 0, which is a sphere.
    float cylinder = std::max(std::fabs(height) - 2.0f * r, 0.0f);
    switch (direction) {
        case 0:
            return std::make_unique<btCapsuleShapeX>(r, cylinder);
        case 2:
            return std::make_unique<btCapsuleShapeZ>(r, cylinder);
        default:
            return std::make_unique<btCapsuleShape>(r, cylinder);
    }
}

// The radius follows the larger of the two cross axes, the length its own axis.
Vector3 CapsuleCollider::ShapeScaling(Vector3 s) const {
    Vector3 a{std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
    // The two axes across the capsule: direction 1 gives 2 and 0.
    int i1 = (direction + 1) % 3, i2 = (direction + 2) % 3;
    float radial = std::max(a[i1], a[i2]);
    Vector3 out;
    out[direction] = a[direction];
    out[i1] = radial;
    out[i2] = radial;
    return out;
}

Vector3 CapsuleCollider::ClosestPoint(Vector3 position) const {
    Transform* t = transform();
    Vector3 scaling = ShapeScaling(t->LossyScale());
    float r = std::fabs(radius) * scaling[(direction + 1) % 3];
    float half = std::max(std::fabs(height) * 0.5f * scaling[direction] - r, 0.0f);
    Vector3 axis;
    axis[direction] = 1.0f;
    axis = t->Rotation() * axis;
    Vector3 c = t->TransformPoint(center);
    // Projects the point onto the axis and stops at the cap centres.
    float along = std::clamp(Vector3::Dot(position - c, axis), -half, half);
    Vector3 onSegment = c + axis * along;
    Vector3 d = position - onSegment;
    float m = d.Magnitude();
    // A point inside is its own answer. Past this test m is greater than r, which is not negative,
    // so the division is never by zero.
    return m <= r ? position : onSegment + d * (r / m);
}

}  // namespace platform
