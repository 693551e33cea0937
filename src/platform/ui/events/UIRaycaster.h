#pragma once

#include <vector>

#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"
#include "platform/ui/events/PointerEventData.h"

namespace platform {

class Graphic;

// Finds the UI graphics under a screen point, topmost first: enabled raycast-target graphics on active objects
// of screen-space canvases, not under a disabled canvas or a canvas group that lets hits through, inside every
// mask above them. Order: higher sorting order first; within one sorting canvas, later in the hierarchy first;
// between canvases of the same order, the nearer plane (camera canvases), then the newer canvas.
//
// A graphic's colour alpha does not matter: an invisible graphic still catches hits, as in the engine (a
// transparent full-screen image is how a form blocks input).
class UIRaycaster {
public:
    static void RaycastAll(Vector2 screenPosition, std::vector<RaycastResult>& results);
    // The topmost hit, or an invalid result.
    static RaycastResult Raycast(Vector2 screenPosition);

    // What a player can see and tap: an enabled raycast target drawn with some alpha (its colour's alpha times
    // its canvas groups').
    struct VisibleTarget {
        GameObject* gameObject = nullptr;
        Graphic* graphic = nullptr;
        Rect screenRect;  // bounding rectangle on screen, clipped by masks
        int sortingOrder = 0;
        float alpha = 1.0f;
        bool interactable = true;  // canvas groups allow interaction
        bool hitAtCenter = false;  // a tap at the rectangle's centre reaches this graphic first
    };
    // Topmost first.
    static std::vector<VisibleTarget> VisibleTargets();
};

}  // namespace platform
