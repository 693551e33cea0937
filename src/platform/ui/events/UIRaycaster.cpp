#include "platform/ui/events/UIRaycaster.h"

#include <algorithm>
#include <array>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/graphics/Graphic.h"

namespace platform {

namespace {

using Quad = std::array<Vector2, 4>;

Quad ScreenQuad(const RectTransform& rt) {
    const auto corners = rt.GetWorldCorners();
    return {Vector2(corners[0].x, corners[0].y), Vector2(corners[1].x, corners[1].y),
            Vector2(corners[2].x, corners[2].y), Vector2(corners[3].x, corners[3].y)};
}

float Cross(Vector2 a, Vector2 b, Vector2 p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

// Inside or on the edge of a convex quad of either winding; a degenerate (zero-area) quad contains nothing.
bool Contains(const Quad& q, Vector2 p) {
    const float area = Cross(q[0], q[1], q[2]) + Cross(q[0], q[2], q[3]);
    if (std::abs(area) < 1e-6f) return false;
    bool anyPositive = false, anyNegative = false;
    for (int i = 0; i < 4; ++i) {
        const float c = Cross(q[i], q[(i + 1) % 4], p);
        if (c > 0) anyPositive = true;
        if (c < 0) anyNegative = true;
    }
    return !(anyPositive && anyNegative);
}

Rect Bounds(const Quad& q) {
    float x0 = q[0].x, x1 = q[0].x, y0 = q[0].y, y1 = q[0].y;
    for (const Vector2& v : q) {
        x0 = std::min(x0, v.x);
        x1 = std::max(x1, v.x);
        y0 = std::min(y0, v.y);
        y1 = std::max(y1, v.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Where a graphic sits for hit tests, found in one walk up its hierarchy.
struct Placement {
    Canvas* sortingCanvas = nullptr;
    std::vector<int> path;  // sibling indices from the sorting canvas down to the graphic
    std::vector<const RectTransform*> masks;
    bool drawn = false;
};

int SiblingIndex(const GameObject* go) {
    return go->Parent() ? go->transform()->GetSiblingIndex() : 0;
}

// Fills `p` (its lists keep their capacity: the pointer path walks this every frame).
void PlaceInto(const Graphic& g, Placement& p, std::vector<int>& reversed) {
    p.sortingCanvas = nullptr;
    p.path.clear();
    p.masks.clear();
    p.drawn = false;
    reversed.clear();
    bool sortingFound = false;
    bool anyCanvas = false;
    for (const GameObject* go = g.gameObject(); go; go = go->Parent()) {
        if (!sortingFound) reversed.push_back(SiblingIndex(go));
        if (auto* c = go->GetComponent<Canvas>()) {
            if (!c->Enabled()) return;  // a disabled canvas draws nothing below it
            anyCanvas = true;
            if (!sortingFound && (c->OverrideSorting() || !c->ParentCanvas())) {
                sortingFound = true;
                p.sortingCanvas = c;
                reversed.pop_back();  // the path starts below the canvas
            }
        }
        bool masked = false;
        if (auto* m = go->GetComponent<RectMask2D>(); m && m->IsActiveAndEnabled()) masked = true;
        if (auto* m = go->GetComponent<Mask>(); m && m->IsActiveAndEnabled()) masked = true;
        if (masked)
            if (auto* rt = go->GetComponent<RectTransform>()) p.masks.push_back(rt);
    }
    if (!anyCanvas || !p.sortingCanvas || !p.sortingCanvas->IsScreenSpace()) return;
    p.path.assign(reversed.rbegin(), reversed.rend());
    p.drawn = true;
}

Placement Place(const Graphic& g) {
    Placement p;
    std::vector<int> reversed;
    PlaceInto(g, p, reversed);
    return p;
}

struct Candidate {
    Graphic* graphic;
    Placement placement;
    int order;
};

// True when a draws above b.
bool Above(const Candidate& a, const Candidate& b) {
    if (a.order != b.order) return a.order > b.order;
    Canvas* ca = a.placement.sortingCanvas;
    Canvas* cb = b.placement.sortingCanvas;
    if (ca == cb)
        return std::lexicographical_compare(b.placement.path.begin(), b.placement.path.end(), a.placement.path.begin(),
                                            a.placement.path.end());
    const bool camA = ca->GetRenderMode() == RenderMode::ScreenSpaceCamera;
    const bool camB = cb->GetRenderMode() == RenderMode::ScreenSpaceCamera;
    if (camA && camB && ca->PlaneDistance() != cb->PlaneDistance()) return ca->PlaneDistance() < cb->PlaneDistance();
    if (camA != camB) return !camA;  // overlay canvases draw over camera canvases
    return ca->GetInstanceID() > cb->GetInstanceID();
}

bool InsideMasks(const Placement& p, Vector2 point) {
    for (const RectTransform* m : p.masks)
        if (!Contains(ScreenQuad(*m), point)) return false;
    return true;
}

// `prefilter` runs before the hierarchy walk (cheap rejections), `accept` after it.
template <typename Prefilter, typename Accept>
std::vector<Candidate> Collect(Prefilter&& prefilter, Accept&& accept) {
    Canvas::RefreshAllRoots();
    std::vector<Candidate> out;
    const auto& graphics = Graphic::ActiveGraphics();
    for (std::size_t i = 0; i < graphics.size(); ++i) {
        Graphic* g = graphics[i];
        if (!g->RaycastTarget() || !g->GetRectTransform() || !prefilter(*g)) continue;
        Placement p = Place(*g);
        if (!p.drawn) continue;
        if (!CanvasGroup::GroupsBlockRaycasts(g->gameObject())) continue;
        Candidate c{g, std::move(p), 0};
        c.order = c.placement.sortingCanvas->SortingOrder();
        if (accept(c)) out.push_back(std::move(c));
    }
    std::stable_sort(out.begin(), out.end(), Above);
    return out;
}

}  // namespace

void UIRaycaster::RaycastAll(Vector2 screenPosition, std::vector<RaycastResult>& results) {
    results.clear();
    auto hits = Collect([&](const Graphic& g) { return Contains(ScreenQuad(*g.GetRectTransform()), screenPosition); },
                        [&](const Candidate& c) { return InsideMasks(c.placement, screenPosition); });
    for (std::size_t i = 0; i < hits.size(); ++i) {
        RaycastResult r;
        r.gameObject = hits[i].graphic->gameObject();
        r.graphic = hits[i].graphic;
        r.sortingOrder = hits[i].order;
        r.depth = static_cast<int>(i);
        r.screenPosition = screenPosition;
        const Vector3 world = hits[i].graphic->transform()->Position();
        r.worldPosition = {screenPosition.x, screenPosition.y, world.z};
        results.push_back(std::move(r));
    }
}

RaycastResult UIRaycaster::Raycast(Vector2 screenPosition) {
    // The topmost hit of RaycastAll without building the sorted list: the pointer asks this on every move. Ties
    // keep the earlier graphic, as the stable sort does.
    static Candidate best{nullptr, {}, 0};
    static Candidate next{nullptr, {}, 0};
    static std::vector<int> reversed;
    Canvas::RefreshAllRoots();
    best.graphic = nullptr;
    const auto& graphics = Graphic::ActiveGraphics();
    for (std::size_t i = 0; i < graphics.size(); ++i) {
        Graphic* g = graphics[i];
        if (!g->RaycastTarget() || !g->GetRectTransform()) continue;
        if (!Contains(ScreenQuad(*g->GetRectTransform()), screenPosition)) continue;
        PlaceInto(*g, next.placement, reversed);
        if (!next.placement.drawn || !CanvasGroup::GroupsBlockRaycasts(g->gameObject())) continue;
        if (!InsideMasks(next.placement, screenPosition)) continue;
        next.graphic = g;
        next.order = next.placement.sortingCanvas->SortingOrder();
        if (!best.graphic || Above(next, best)) std::swap(best, next);
    }
    RaycastResult r;
    if (!best.graphic) return r;
    r.gameObject = best.graphic->gameObject();
    r.graphic = best.graphic;
    r.sortingOrder = best.order;
    r.depth = 0;
    r.screenPosition = screenPosition;
    r.worldPosition = {screenPosition.x, screenPosition.y, best.graphic->transform()->Position().z};
    return r;
}

std::vector<UIRaycaster::VisibleTarget> UIRaycaster::VisibleTargets() {
    std::vector<VisibleTarget> out;
    auto candidates = Collect([](const Graphic&) { return true; }, [](const Candidate&) { return true; });
    for (const Candidate& c : candidates) {
        VisibleTarget t;
        t.graphic = c.graphic;
        t.gameObject = c.graphic->gameObject();
        t.alpha = c.graphic->Alpha() * CanvasGroup::GroupAlpha(t.gameObject);
        if (t.alpha <= 0.0f) continue;
        Rect r = Bounds(ScreenQuad(*c.graphic->GetRectTransform()));
        for (const RectTransform* m : c.placement.masks)
            r = Intersect(r, Bounds(ScreenQuad(*m)));
        if (r.width <= 0.0f || r.height <= 0.0f) continue;
        t.screenRect = r;
        t.sortingOrder = c.order;
        t.interactable = CanvasGroup::GroupsAllowInteraction(t.gameObject);
        // The first candidate (topmost first, invisible ones included) under the centre is what a tap reaches.
        const Vector2 center = r.center();
        for (const Candidate& over : candidates)
            if (Contains(ScreenQuad(*over.graphic->GetRectTransform()), center) &&
                InsideMasks(over.placement, center)) {
                t.hitAtCenter = over.graphic == c.graphic;
                break;
            }
        out.push_back(t);
    }
    return out;
}

}  // namespace platform
