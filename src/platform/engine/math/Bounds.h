/*
 * Stores a box as its centre and half size and works out the corners on each call, so changing the
 * centre moves the whole box. Both tests include the faces, so boxes that merely touch intersect.
 */
#pragma once

#include "platform/engine/math/Vector3.h"

namespace platform {

// Axis-aligned box in world space.
struct Bounds {
    Vector3 center;
    Vector3 extents;

    Bounds() = default;
    // Takes the full size: centre 1 and size 4 on an axis span -1 to 3.
    Bounds(Vector3 c, Vector3 size) : center(c), extents(size * 0.5f) {}
    static Bounds FromMinMax(Vector3 min, Vector3 max) { return Bounds((min + max) * 0.5f, max - min); }

    Vector3 size() const { return extents * 2.0f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    bool Contains(Vector3 p) const {
        Vector3 lo = min(), hi = max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
    }
    bool Intersects(const Bounds& o) const {
        Vector3 a0 = min(), a1 = max(), b0 = o.min(), b1 = o.max();
        return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y && a0.z <= b1.z && a1.z >= b0.z;
    }
};

}  // namespace platform
