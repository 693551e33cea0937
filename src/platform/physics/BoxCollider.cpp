/*
 * Turns a size and centre into a Bullet box and answers nearest-point queries from the same
 * numbers. A size change goes through GeometryChanged, so the shape is rebuilt later rather than
 * here.
 */
#include "platform/physics/BoxCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Transform.h"
#include "platform/physics/BulletMath.h"

namespace platform {

void BoxCollider::SetSize(Vector3 value) {
    size = value;
    GeometryChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::BuildShape() const {
    // Bullet takes half extents: a size of (2, -4, 0) gives (1, 2, 0.0001), so a negative or flat
    // size still makes a box with volume.
    Vector3 h{std::max(std::fabs(size.x) * 0.5f, 1e-4f), std::max(std::fabs(size.y) * 0.5f, 1e-4f),
              std::max(std::fabs(size.z) * 0.5f, 1e-4f)};
    auto box = std::make_unique<btBoxShape>(bt::ToBt(h));
    // The margin sits inside the box; keep it well below the smallest half extent.
    box->setMargin(std::min(0.04f, 0.1f * std::min({h.x, h.y, h.z})));
    return box;
}

Vector3 BoxCollider::ClosestPoint(Vector3 position) const {
    Transform* t = transform();
    Vector3 local = t->InverseTransformPoint(position) - center;
    Vector3 h = size * 0.5f;
    // The fabs keeps each lower bound at or below its upper one, as std::clamp requires.
    local = {std::clamp(local.x, -std::fabs(h.x), std::fabs(h.x)), std::clamp(local.y, -std::fabs(h.y), std::fabs(h.y)),
             std::clamp(local.z, -std::fabs(h.z), std::fabs(h.z))};
    return t->TransformPoint(center + local);
}

}  // namespace platform
