/*
 * Works out which graphics are drawn, in what order and clipped to what. Build first refreshes the
 * root canvases, then walks up from each active graphic to fill its placement, drops those not
 * drawn, intersects the mask rectangles into one clip and sorts indices into the item storage. The
 * result points into that storage, so the pointers hold only until the next Build, which rewrites
 * the items and may move them.
 */
#include "platform/ui/UIDrawList.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/graphics/Graphic.h"

namespace platform {

namespace {

// An object without a parent counts as 0.
int SiblingIndex(const GameObject* go) {
    return go->Parent() ? go->transform()->GetSiblingIndex() : 0;
}

Rect ScreenBounds(const RectTransform& rt) {
    return Rect::Around(rt.GetWorldCorners());
}

}  // namespace

// The walk goes on past the sorting canvas up to the root, since a disabled canvas or a mask
// higher up still counts. The other fields can be half filled when `drawn` is false, so test that
// first.
void UIPlacement::Place(const Graphic& g, std::vector<int>& reversed) {
    sortingCanvas = nullptr;
    sortingOrder = 0;
    path.clear();
    masks.clear();
    drawn = false;
    hiddenMaskGraphic = false;
    reversed.clear();
    bool sortingFound = false;
    bool anyCanvas = false;
    for (const GameObject* go = g.gameObject(); go; go = go->Parent()) {
        if (!sortingFound) reversed.push_back(SiblingIndex(go));
        if (auto* c = go->GetComponent<Canvas>()) {
            if (!c->Enabled()) return;  // a disabled canvas draws nothing below it
            anyCanvas = true;
            // A nested canvas that does not override sorting is no boundary: its sibling index
            // stays in the path and the search goes on upwards.
            if (!sortingFound && (c->OverrideSorting() || !c->ParentCanvas())) {
                sortingFound = true;
                sortingCanvas = c;
                reversed.pop_back();  // the path starts below the canvas
            }
        }
        bool masked = false;
        Graphic* shape = nullptr;
        if (auto* m = go->GetComponent<RectMask2D>(); m && m->IsActiveAndEnabled()) masked = true;
        if (auto* m = go->GetComponent<Mask>(); m && m->IsActiveAndEnabled()) {
            masked = true;
            shape = go->GetComponent<Graphic>();
            if (shape && !shape->IsActiveAndEnabled()) shape = nullptr;
            // Only the graphic on the mask's own node is hidden; those below it are just clipped.
            if (go == g.gameObject() && !m->showMaskGraphic) hiddenMaskGraphic = true;
        }
        if (masked)
            if (auto* rt = go->GetComponent<RectTransform>()) masks.push_back({rt, shape});
    }
    if (!anyCanvas || !sortingCanvas || !sortingCanvas->IsScreenSpace()) return;
    // Gathered from the graphic upwards but compared from the canvas downwards: indices collected
    // as 2, 0 become the path 0, 2.
    path.assign(reversed.rbegin(), reversed.rend());
    sortingOrder = sortingCanvas->SortingOrder();
    drawn = true;
}

bool UIPlacement::Above(const UIPlacement& a, const UIPlacement& b) {
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    Canvas* ca = a.sortingCanvas;
    Canvas* cb = b.sortingCanvas;
    // A path that is the beginning of another sorts before it, so a child draws over its parent:
    // 0, 2 is above 0.
    if (ca == cb) return std::lexicographical_compare(b.path.begin(), b.path.end(), a.path.begin(), a.path.end());
    const bool camA = ca->GetRenderMode() == RenderMode::ScreenSpaceCamera;
    const bool camB = cb->GetRenderMode() == RenderMode::ScreenSpaceCamera;
    if (camA && camB && ca->PlaneDistance() != cb->PlaneDistance()) return ca->PlaneDistance() < cb->PlaneDistance();
    if (camA != camB) return !camA;  // overlay canvases draw over camera canvases
    return ca->GetInstanceID() > cb->GetInstanceID();
}

UIDrawList& UIDrawList::Shared() {
    static UIDrawList list;
    return list;
}

const std::vector<const UIDrawItem*>& UIDrawList::Build() {
    Canvas::RefreshAllRoots();
    const auto& graphics = Graphic::ActiveGraphics();
    if (storage.size() < graphics.size()) storage.resize(graphics.size());
    index.clear();
    for (std::size_t i = 0; i < graphics.size(); ++i) {
        Graphic* g = graphics[i];
        if (!g->GetRectTransform()) continue;
        UIDrawItem& item = storage[i];
        item.graphic = g;
        item.placement.Place(*g, scratch);
        if (!item.placement.drawn) continue;
        item.groupAlpha = CanvasGroup::GroupAlpha(g->gameObject());
        // Without masks `clip` keeps its value from an earlier build, so read it only when
        // `clipped` is set.
        item.clipped = !item.placement.masks.empty();
        if (item.clipped) {
            // The scissor: every mask's bounds (a shaped mask's stencil cuts further).
            item.clip = ScreenBounds(*item.placement.masks[0].rect);
            for (std::size_t m = 1; m < item.placement.masks.size(); ++m)
                item.clip = Rect::Intersect(item.clip, ScreenBounds(*item.placement.masks[m].rect));
        }
        index.push_back(static_cast<std::uint32_t>(i));
    }
    // Bottom first; between equals the earlier graphic is on top, as the hit test has always kept it.
    std::sort(index.begin(), index.end(), [this](std::uint32_t i, std::uint32_t j) {
        const UIPlacement& a = storage[i].placement;
        const UIPlacement& b = storage[j].placement;
        if (UIPlacement::Above(b, a)) return true;
        if (UIPlacement::Above(a, b)) return false;
        return i > j;
    });
    ordered.clear();
    for (std::uint32_t i : index)
        ordered.push_back(&storage[i]);
    return ordered;
}

}  // namespace platform
