#pragma once

#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace platform {

class Camera;
class RectTransform;

// Conversions between screen pixels and UI rectangles. Screen-space canvases place their elements so that world
// x and y are screen pixels (see Canvas), so the UI camera only matters for world-space canvases, which these
// functions do not serve; the camera parameter is kept for the callers' shape.
class RectTransformUtility {
public:
    // Where the screen point meets the rectangle's plane, in the rectangle's local space. False when the plane
    // is edge-on to the screen.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                                   Vector2& localPoint);
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                                   Vector3& worldPoint);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                             const Camera* camera = nullptr);
    // The screen pixel of a world point of a screen-space canvas element.
    static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 worldPoint) {
        (void)camera;
        return {worldPoint.x, worldPoint.y};
    }
};

}  // namespace platform
