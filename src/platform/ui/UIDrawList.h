#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"

namespace platform {

class Canvas;
class Graphic;
class RectTransform;

// Where a graphic sits among the canvases, found in one walk up its hierarchy: its sorting canvas, its path of
// sibling indices below that canvas and the masks above it. Not drawn (and not hit) under a disabled canvas or
// outside a screen-space canvas.
// A mask over a graphic: its rectangle, and for a `Mask` with a graphic the shape that clips through the stencil
// (null for a plain rectangle, RectMask2D's, which the scissor clips).
struct UIMask {
    const RectTransform* rect = nullptr;
    Graphic* shape = nullptr;
};

struct UIPlacement {
    Canvas* sortingCanvas = nullptr;
    int sortingOrder = 0;
    std::vector<int> path;
    std::vector<UIMask> masks;  // the innermost first
    bool drawn = false;
    // A Mask's own graphic when the mask hides it: it clips but is not drawn.
    bool hiddenMaskGraphic = false;

    // Fills this placement for `g`; `scratch` keeps its capacity between calls (the pointer path runs this every
    // move).
    void Place(const Graphic& g, std::vector<int>& scratch);
    // True when a graphic placed at `a` draws over one placed at `b` (and so is hit first): higher sorting order;
    // within one sorting canvas later in the hierarchy; between canvases of one order, the nearer plane of two
    // camera canvases, an overlay canvas over a camera canvas, then the newer canvas.
    static bool Above(const UIPlacement& a, const UIPlacement& b);
};

// One graphic to draw: its placement, the alpha of its canvas groups and the screen rectangle its masks clip it
// to.
struct UIDrawItem {
    Graphic* graphic = nullptr;
    UIPlacement placement;
    float groupAlpha = 1.0f;
    bool clipped = false;
    Rect clip;
};

// The one order in which the canvases are drawn and hit: every enabled graphic of a screen-space canvas, bottom
// first. The renderer draws it forwards; the raycaster reads it backwards, so what is drawn on top is what a tap
// reaches. Rebuilt on each call into the same storage (no allocation once the UI has been seen at its largest).
class UIDrawList {
public:
    static UIDrawList& Shared();

    // Rebuilds from the enabled graphics and returns the items, bottom first.
    const std::vector<const UIDrawItem*>& Build();
    const std::vector<const UIDrawItem*>& Items() const { return ordered; }

private:
    std::vector<UIDrawItem> storage;  // never shrinks: its items keep their vectors' capacity
    std::vector<const UIDrawItem*> ordered;
    std::vector<std::uint32_t> index;
    std::vector<int> scratch;
};

}  // namespace platform
