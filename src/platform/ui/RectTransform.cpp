/*
 * Computes UI rectangles from anchors, pivot and size delta, and converts between anchored
 * positions and the Transform's local position. Sizes and anchor references are worked out on
 * demand by walking up the parents, so nothing is cached. Setters that alter the shape go through
 * ChangeKeepingChildren, which rewrites local positions because the reference points move. A
 * template position waits behind a pending flag and is written once, by Awake or the first call
 * that needs it.
 */
#include "platform/ui/RectTransform.h"

#include <vector>

#include "platform/assets/FieldDescription.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace platform {

RectTransform* RectTransform::ParentRectTransform() const {
    Transform* parent = transform() ? transform()->Parent() : nullptr;
    return parent ? parent->gameObject()->GetComponent<RectTransform>() : nullptr;
}

// The zero rectangle makes anchors drop out: without a parent rectangle the size is simply
// sizeDelta.
Rect RectTransform::ParentRect() const {
    RectTransform* parent = ParentRectTransform();
    return parent ? parent->GetRect() : Rect();
}

// The anchor span takes its share of the parent and sizeDelta adds to it. Anchors 0 to 1 in a
// parent 400 wide with a delta of -20 give 380. Each call recurses through GetRect to the topmost
// rectangle.
Vector2 RectTransform::Size() const {
    const Rect p = ParentRect();
    return {sizeDelta.x + (anchorMax.x - anchorMin.x) * p.width, sizeDelta.y + (anchorMax.y - anchorMin.y) * p.height};
}

Rect RectTransform::GetRect() const {
    const Vector2 s = Size();
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

// The pivot picks the point within the anchor span. In a parent spanning -200 to 200, anchors 0 to
// 1 and pivot 0.25 give -200 + 0.25 * 400 = -100.
Vector2 RectTransform::AnchorReference() const {
    const Rect p = ParentRect();
    const float ax = anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x;
    const float ay = anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y;
    return {p.x + ax * p.width, p.y + ay * p.height};
}

// Const because getters trigger it too; the flag is mutable for that. It stays set while there is
// no transform, and once cleared, later direct moves of the transform are not overwritten by the
// template value.
void RectTransform::ApplyPending() const {
    if (!pendingAnchoredPosition || !transform()) return;
    pendingAnchoredPosition = false;
    const Vector2 ref = AnchorReference();
    const Vector3 local = transform()->LocalPosition();
    transform()->SetLocalPosition(
        {ref.x + serializedAnchoredPosition.x, ref.y + serializedAnchoredPosition.y, local.z});
}

void RectTransform::Awake() {
    ApplyPending();
}

// The flag must travel with the copy: if the original has already been placed, a copy still marked
// pending would jump back to the template position.
void RectTransform::OnCopiedFrom(const Component& original) {
    if (const auto* rect = dynamic_cast<const RectTransform*>(&original))
        pendingAnchoredPosition = rect->pendingAnchoredPosition;
}

Vector2 RectTransform::AnchoredPosition() const {
    ApplyPending();
    const Vector3 local = transform()->LocalPosition();
    const Vector2 ref = AnchorReference();
    return {local.x - ref.x, local.y - ref.y};
}

void RectTransform::SetAnchoredPosition(Vector2 p) {
    // An explicit position replaces the template's; a flag left set would let the next read
    // overwrite it.
    pendingAnchoredPosition = false;
    const Vector2 ref = AnchorReference();
    const Vector3 local = transform()->LocalPosition();
    transform()->SetLocalPosition({ref.x + p.x, ref.y + p.y, local.z});
}

Vector3 RectTransform::AnchoredPosition3D() const {
    const Vector2 a = AnchoredPosition();
    return {a.x, a.y, transform()->LocalPosition().z};
}

void RectTransform::SetAnchoredPosition3D(Vector3 p) {
    SetAnchoredPosition({p.x, p.y});
    // Read again after x and y were written, so that just z changes.
    const Vector3 local = transform()->LocalPosition();
    transform()->SetLocalPosition({local.x, local.y, p.z});
}

// Anchored positions are saved before the change, since the children's references depend on this
// rectangle, and restored after it. When a parent with a centred pivot grows from 200 to 300 wide,
// a child anchored to its right edge at -10 moves from local x 90 to 140. Direct children without
// a RectTransform are left alone.
template <typename Fn>
void RectTransform::ChangeKeepingChildren(Fn&& change) {
    ApplyPending();
    struct Kept {
        RectTransform* child;
        Vector2 anchored;
    };
    std::vector<Kept> kept;
    if (Transform* t = transform())
        for (Transform* c : t->Children())
            if (auto* rt = c->gameObject()->GetComponent<RectTransform>()) kept.push_back({rt, rt->AnchoredPosition()});
    const Vector2 anchored = AnchoredPosition();
    change();
    // The engine keeps the anchored position of the changed rectangle too.
    SetAnchoredPosition(anchored);
    for (const Kept& k : kept)
        k.child->SetAnchoredPosition(k.anchored);
}

void RectTransform::SetAnchorMin(Vector2 v) {
    ChangeKeepingChildren([&] { anchorMin = v; });
}
void RectTransform::SetAnchorMax(Vector2 v) {
    ChangeKeepingChildren([&] { anchorMax = v; });
}
// Keeping the anchored position makes the rectangle itself shift: with equal anchors and width
// 100, going from pivot 0.5 to 0 moves it 50 to the right.
void RectTransform::SetPivot(Vector2 v) {
    ChangeKeepingChildren([&] { pivot = v; });
}
void RectTransform::SetSizeDelta(Vector2 v) {
    ChangeKeepingChildren([&] { sizeDelta = v; });
}

// Size() solved for sizeDelta on one axis: a width of 150 with anchors 0 to 1 in a parent 400 wide
// needs a delta of -250.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const Rect p = ParentRect();
    Vector2 d = sizeDelta;
    if (axis == Axis::Horizontal)
        d.x = size - (anchorMax.x - anchorMin.x) * p.width;
    else
        d.y = size - (anchorMax.y - anchorMin.y) * p.height;
    SetSizeDelta(d);
}

// Using sizeDelta instead of the full size cancels the anchor span, which leaves the distance from
// the lower-left anchor.
Vector2 RectTransform::OffsetMin() const {
    const Vector2 a = AnchoredPosition();
    return {a.x - sizeDelta.x * pivot.x, a.y - sizeDelta.y * pivot.y};
}

Vector2 RectTransform::OffsetMax() const {
    const Vector2 a = AnchoredPosition();
    return {a.x + sizeDelta.x * (1.0f - pivot.x), a.y + sizeDelta.y * (1.0f - pivot.y)};
}

// Moves the lower-left corner and holds the upper-right one. With offsets -50 and 50 and pivot
// 0.5, setting -30 shrinks the delta to 80 and moves the anchored position to 10, so the upper
// offset stays 50.
void RectTransform::SetOffsetMin(Vector2 v) {
    const Vector2 offset = v - OffsetMin();
    const Vector2 a = AnchoredPosition();
    SetSizeDelta(sizeDelta - offset);
    SetAnchoredPosition({a.x + offset.x * (1.0f - pivot.x), a.y + offset.y * (1.0f - pivot.y)});
}

// The mirror case: the lower-left corner holds still, so the position moves by the pivot's share
// of the growth.
void RectTransform::SetOffsetMax(Vector2 v) {
    const Vector2 offset = v - OffsetMax();
    const Vector2 a = AnchoredPosition();
    SetSizeDelta(sizeDelta + offset);
    SetAnchoredPosition({a.x + offset.x * pivot.x, a.y + offset.y * pivot.y});
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    const Rect r = GetRect();
    return {Vector3(r.xMin(), r.yMin(), 0), Vector3(r.xMin(), r.yMax(), 0), Vector3(r.xMax(), r.yMax(), 0),
            Vector3(r.xMax(), r.yMin(), 0)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    ApplyPending();
    std::array<Vector3, 4> c = GetLocalCorners();
    for (Vector3& v : c)
        v = transform()->TransformPoint(v);
    return c;
}

}  // namespace platform

namespace platform {

// The template's anchoredPosition lands in the pending value, not in the live position, since the
// reference point depends on the parent.
void RectTransform::Describe(FieldSet<RectTransform>& f) {
    f.Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("pivot", &RectTransform::pivot)
        .Field("anchoredPosition", &RectTransform::serializedAnchoredPosition)
        .Field("sizeDelta", &RectTransform::sizeDelta);
}

}  // namespace platform
