#pragma once

#include <array>

#include "platform/assets/FieldSet.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace platform {

// The 2D layout of a UI object, beside its Transform: anchors in the parent's rectangle, a pivot, an anchored
// position and a size delta. The Transform's local position stays the one source of the object's position
// (tweens and game code move it directly); the anchored position is the pivot's offset from the anchor
// reference point, read from and written to that local position.
//
// When a rectangle's size, anchors or pivot change, its children keep their anchored positions, as in a
// layout engine. The anchored position written in a template is applied when the object wakes (or on first
// use, if it never does).
class RectTransform : public Behaviour {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    static void Describe(FieldSet<RectTransform>& f);

    Vector2 AnchorMin() const { return anchorMin; }
    Vector2 AnchorMax() const { return anchorMax; }
    Vector2 Pivot() const { return pivot; }
    Vector2 SizeDelta() const { return sizeDelta; }
    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    void SetPivot(Vector2 v);
    void SetSizeDelta(Vector2 v);
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 p);
    Vector3 AnchoredPosition3D() const;
    void SetAnchoredPosition3D(Vector3 p);
    // Lower-left and upper-right corners relative to the anchors.
    Vector2 OffsetMin() const;
    Vector2 OffsetMax() const;
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);

    // The rectangle in this object's local space (the pivot at the origin).
    Rect GetRect() const;
    Vector2 Size() const;
    // Corners in world space: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetWorldCorners() const;
    std::array<Vector3, 4> GetLocalCorners() const;

    // The parent's rectangle (a zero rectangle at the origin when the parent has no RectTransform).
    Rect ParentRect() const;
    RectTransform* ParentRectTransform() const;

    void Awake() override;
    // A copy sits where the original sits, or takes its template position on waking as the original would.
    void OnCopiedFrom(const Component& original) override;

private:
    // Where the pivot sits, in the parent's local space, at anchored position zero.
    Vector2 AnchorReference() const;
    void ApplyPending() const;
    // Runs a change of this rectangle while its children keep their anchored positions.
    template <typename Fn>
    void ChangeKeepingChildren(Fn&& change);

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta{100.0f, 100.0f};
    Vector2 serializedAnchoredPosition;
    mutable bool pendingAnchoredPosition = true;
};

}  // namespace platform
