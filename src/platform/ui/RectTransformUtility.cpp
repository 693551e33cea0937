/*
 * Maps screen points onto a rectangle's plane and tests them against its bounds. The three
 * conversions build on each other: containment uses the local point, which uses the world point,
 * and a failure passes straight up.
 */
#include "platform/ui/RectTransformUtility.h"

#include <cmath>

#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"

namespace platform {

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              const Camera*, Vector3& worldPoint) {
    // The screen looks along +z: intersect that ray with the rectangle's plane.
    const Transform* t = rect.transform();
    const Vector3 normal = t->Forward();
    const Vector3 origin{screenPoint.x, screenPoint.y, 0.0f};
    const float denom = normal.z;
    // An edge-on plane has no single crossing point. The output is left unwritten, so callers need
    // their own default.
    if (std::fabs(denom) < 1e-6f) return false;
    // For an unrotated rectangle at z = 5 this gives 5. Negative distances are accepted as well.
    const float distance = Vector3::Dot(normal, t->Position() - origin) / denom;
    worldPoint = {origin.x, origin.y, origin.z + distance};
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector2& localPoint) {
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
    const Vector3 local = rect.transform()->InverseTransformPoint(world);
    localPoint = {local.x, local.y};
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                                        const Camera* camera) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
    const Rect r = rect.GetRect();
    // All four edges count as inside, so a point on a border shared by two rectangles hits both.
    return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

}  // namespace platform
