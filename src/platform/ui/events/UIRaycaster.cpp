/*
 * Hit-tests a screen point against UI graphics by comparing it with each graphic's projected
 * corner quad and with the masks above it. RaycastAll and VisibleTargets walk the shared draw list
 * backwards to get the topmost first, while Raycast scans the active graphics once and keeps the
 * best placement. The geometry helpers at the top are shared by these paths, so a change to them
 * shifts the full list, the single hit and the visible targets together.
 */
#include "platform/ui/events/UIRaycaster.h"

#include <algorithm>
#include <array>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIDrawList.h"
#include "platform/ui/graphics/Graphic.h"

namespace platform {

namespace {

using Quad = std::array<Vector2, 4>;

// Drops z and takes world x and y as screen pixels, the space the pointer position is in.
Quad ScreenQuad(const RectTransform& rt) {
    const auto corners = rt.GetWorldCorners();
    return {Vector2(corners[0].x, corners[0].y), Vector2(corners[1].x, corners[1].y),
            Vector2(corners[2].x, corners[2].y), Vector2(corners[3].x, corners[3].y)};
}

// Twice the signed area of triangle a, b, p: positive when p lies left of the line from a to b,
// zero when it is on it. For a (0,0), b (10,0), p (5,5) it gives 50.
float Cross(Vector2 a, Vector2 b, Vector2 p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

// Inside or on the edge of a convex quad of either winding; a degenerate (zero-area) quad contains nothing.
bool Contains(const Quad& q, Vector2 p) {
    // The two triangles sum to twice the quad's area. Without this test a quad collapsed to a
    // point would contain everything, as each edge product would be zero.
    const float area = Cross(q[0], q[1], q[2]) + Cross(q[0], q[2], q[3]);
    if (std::abs(area) < 1e-6f) return false;
    bool anyPositive = false, anyNegative = false;
    for (int i = 0; i < 4; ++i) {
        const float c = Cross(q[i], q[(i + 1) % 4], p);
        if (c > 0) anyPositive = true;
        if (c < 0) anyNegative = true;
    }
    // A point inside sees each edge from the same side. For the square (0,0) to (10,10), point
    // (15,5) gives 50 on the bottom edge and -50 on the right one, so it is outside. Zero sets
    // neither flag, which lets edges count as inside.
    return !(anyPositive && anyNegative);
}


// Inside every mask's rectangle, and where a shaped mask draws (as its stencil lets through).
bool InsideMasks(const UIPlacement& p, Vector2 point) {
    // With no masks the loop is skipped and the point passes; a mask without a shape tests its
    // rectangle only.
    for (const UIMask& m : p.masks) {
        if (!Contains(ScreenQuad(*m.rect), point)) return false;
        if (m.shape && !Mask::ShapeContains(*m.shape, point)) return false;
    }
    return true;
}

// A draw-list item that a tap can reach at all.
bool Hittable(const UIDrawItem& item) {
    return item.graphic->RaycastTarget() && CanvasGroup::GroupsBlockRaycasts(item.graphic->gameObject());
}

}  // namespace

void UIRaycaster::RaycastAll(Vector2 screenPosition, std::vector<RaycastResult>& results) {
    results.clear();
    const auto& items = UIDrawList::Shared().Build();
    // The list runs from bottom to top, so the reverse walk yields the topmost hit first.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        const UIDrawItem& item = **it;
        if (!Hittable(item) || !Contains(ScreenQuad(*item.graphic->GetRectTransform()), screenPosition)) continue;
        if (!InsideMasks(item.placement, screenPosition)) continue;
        RaycastResult r;
        r.gameObject = item.graphic->gameObject();
        r.graphic = item.graphic;
        r.sortingOrder = item.placement.sortingOrder;
        // Taken before the push, so the first hit gets 0, the second 1.
        r.depth = static_cast<int>(results.size());
        r.screenPosition = screenPosition;
        const Vector3 world = item.graphic->transform()->Position();
        r.worldPosition = {screenPosition.x, screenPosition.y, world.z};
        results.push_back(std::move(r));
    }
}

RaycastResult UIRaycaster::Raycast(Vector2 screenPosition) {
    // The topmost hit of RaycastAll without sorting the whole list: the pointer asks this on every move. Ties
    // keep the earlier graphic, as the draw list does.
    static UIPlacement best, next;
    static Graphic* bestGraphic = nullptr;
    static std::vector<int> reversed;
    Canvas::RefreshAllRoots();
    // The static keeps its value between calls, so without this reset an earlier hit could be
    // returned for a point over nothing.
    bestGraphic = nullptr;
    const auto& graphics = Graphic::ActiveGraphics();
    for (std::size_t i = 0; i < graphics.size(); ++i) {
        Graphic* g = graphics[i];
        if (!g->RaycastTarget() || !g->GetRectTransform()) continue;
        // The plain geometry test comes first so that placements are worked out only for graphics
        // under the point.
        if (!Contains(ScreenQuad(*g->GetRectTransform()), screenPosition)) continue;
        next.Place(*g, reversed);
        if (!next.drawn || !CanvasGroup::GroupsBlockRaycasts(g->gameObject())) continue;
        if (!InsideMasks(next, screenPosition)) continue;
        if (!bestGraphic || UIPlacement::Above(next, best)) {
            // After the swap next holds the old best, which the following Place call overwrites.
            std::swap(best, next);
            bestGraphic = g;
        }
    }
    RaycastResult r;
    // The default result has no game object, so IsValid() is false for a miss.
    if (!bestGraphic) return r;
    r.gameObject = bestGraphic->gameObject();
    r.graphic = bestGraphic;
    r.sortingOrder = best.sortingOrder;
    r.depth = 0;
    r.screenPosition = screenPosition;
    r.worldPosition = {screenPosition.x, screenPosition.y, bestGraphic->transform()->Position().z};
    return r;
}

std::vector<UIRaycaster::VisibleTarget> UIRaycaster::VisibleTargets() {
    std::vector<VisibleTarget> out;
    const auto& items = UIDrawList::Shared().Build();
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        const UIDrawItem& item = **it;
        if (!Hittable(item)) continue;
        VisibleTarget t;
        t.graphic = item.graphic;
        t.gameObject = item.graphic->gameObject();
        t.alpha = item.graphic->Alpha() * item.groupAlpha;
        // Fully transparent graphics are not listed, yet they still take part in the centre search
        // below and can cover others.
        if (t.alpha <= 0.0f) continue;
        // For a rotated graphic this box is larger than the quad itself: a 10 by 10 square turned
        // 45 degrees gives about 14.1 by 14.1.
        Rect r = Rect::Around(ScreenQuad(*item.graphic->GetRectTransform()));
        if (item.clipped) r = Rect::Intersect(r, item.clip);
        if (r.width <= 0.0f || r.height <= 0.0f) continue;
        t.screenRect = r;
        t.sortingOrder = item.placement.sortingOrder;
        t.interactable = CanvasGroup::GroupsAllowInteraction(t.gameObject);
        // The first hittable item from the top (invisible ones included) under the centre is what a tap reaches.
        const Vector2 center = r.center();
        // Restarts from the top for each target, so the cost grows with targets times items; the
        // break stops at the first item reached.
        for (auto over = items.rbegin(); over != items.rend(); ++over)
            if (Hittable(**over) && Contains(ScreenQuad(*(*over)->graphic->GetRectTransform()), center) &&
                InsideMasks((*over)->placement, center)) {
                // Stays false when nothing hittable contains the centre, as when a shaped mask
                // cuts that point out.
                t.hitAtCenter = (*over)->graphic == item.graphic;
                break;
            }
        out.push_back(t);
    }
    return out;
}

}  // namespace platform
