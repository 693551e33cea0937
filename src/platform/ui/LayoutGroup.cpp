/*
 * Positions the active children of a rectangle along one axis by writing their anchored positions;
 * their sizes are read but not changed. Apply collects the children, measures the length they
 * need, turns alignment and spare length into a starting cursor and slot sizes, then walks the
 * cursor from child to child. The two subclasses differ just in the direction flag they pass to
 * the base constructor.
 */
#include "platform/ui/LayoutGroup.h"

#include <vector>

#include "platform/assets/FieldDescription.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"

namespace platform {

void LayoutGroup::Apply() {
    auto* self = GetComponent<RectTransform>();
    if (!self) return;
    std::vector<RectTransform*> children;
    for (Transform* c : transform()->Children())
        if (c->gameObject()->ActiveSelf())
            if (auto* rt = c->gameObject()->GetComponent<RectTransform>()) children.push_back(rt);
    // An empty list must stop here: size() - 1 below would wrap around as unsigned, and the spare
    // length is divided by the count.
    if (children.empty()) return;

    const Rect r = self->GetRect();
    // Column and row of the 3 by 3 anchor grid as fractions: 5 gives 5 % 3 = 2, so 1.0 (right),
    // and 5 / 3 = 1, so 0.5 (middle).
    const float alignX = float(childAlignment % 3) * 0.5f;
    const float alignY = float(childAlignment / 3) * 0.5f;  // 0 upper, 1 lower
    const float innerW = r.width - padding.left - padding.right;
    const float innerH = r.height - padding.top - padding.bottom;
    const int axis = vertical ? 1 : 0;
    const float inner = vertical ? innerH : innerW;
    float total = spacing * float(children.size() - 1);
    for (RectTransform* c : children)
        total += vertical ? c->Size().y : c->Size().x;
    const bool expand = vertical ? childForceExpandHeight : childForceExpandWidth;
    // With two children of 100, spacing 20 and 320 inside the padding, total is 220 and each slot
    // gains 50; the second slot starts at 170 and ends at 320.
    const float extra = expand && total < inner ? (inner - total) / float(children.size()) : 0.0f;
    const float along = vertical ? alignY : alignX;
    // Expanded slots start at the leading edge, so an overlong row spills past the far end.
    // Without expansion the difference goes negative on overflow, and centre alignment spills
    // equally on both sides.
    float cursor = expand ? 0.0f : (inner - total) * along;

    for (RectTransform* c : children) {
        const Vector2 size = c->Size();
        const float length = axis == 0 ? size.x : size.y;
        const float slot = length + extra;
        const float offsetAlong = cursor + (slot - length) * along;
        // Offsets from the rectangle's left and top edges to the child's left and top edges.
        float fromLeft, fromTop;
        if (vertical) {
            fromTop = padding.top + offsetAlong;
            fromLeft = padding.left + (innerW - size.x) * alignX;
        } else {
            fromLeft = padding.left + offsetAlong;
            fromTop = padding.top + (innerH - size.y) * alignY;
        }
        const Vector2 pivot = c->Pivot();
        const Vector2 wanted{r.xMin() + fromLeft + pivot.x * size.x, r.yMax() - fromTop - (1.0f - pivot.y) * size.y};
        const Vector3 local = c->transform()->LocalPosition();
        const Vector2 delta{wanted.x - local.x, wanted.y - local.y};
        // Local and anchored position differ by a fixed reference point, so one delta serves both.
        // Moves under about 0.0001 units are skipped, which keeps a settled layout from being
        // rewritten every frame.
        if (delta.SqrMagnitude() > 1e-8f) c->SetAnchoredPosition(c->AnchoredPosition() + delta);
        cursor += slot + spacing;
    }
}

}  // namespace platform

namespace platform {

void RectOffset::Describe(FieldSet<RectOffset>& f) {
    f.Field("left", &RectOffset::left)
        .Field("right", &RectOffset::right)
        .Field("top", &RectOffset::top)
        .Field("bottom", &RectOffset::bottom);
}

// The direction is not a described field, because the subclass constructor fixes it.
void LayoutGroup::Describe(FieldSet<LayoutGroup>& f) {
    f.Field("padding", &LayoutGroup::padding)
        .Field("spacing", &LayoutGroup::spacing)
        .Field("childAlignment", &LayoutGroup::childAlignment)
        .Field("childForceExpandWidth", &LayoutGroup::childForceExpandWidth)
        .Field("childForceExpandHeight", &LayoutGroup::childForceExpandHeight);
}

void HorizontalLayoutGroup::Describe(FieldSet<HorizontalLayoutGroup>& f) {
    f.Base<LayoutGroup>();
}

void VerticalLayoutGroup::Describe(FieldSet<VerticalLayoutGroup>& f) {
    f.Base<LayoutGroup>();
}

}  // namespace platform
