/*
 * Scrolls a content rectangle inside a viewport by drag, wheel, inertia and normalized position.
 * Bounds of both are compared in the viewport's local space, and CalculateOffset turns that
 * comparison into the correction that closes a gap at an edge. Drag and wheel handlers move the
 * content as events arrive; LateUpdate then springs or coasts it and samples the drag speed. The
 * velocity, the drag flag and the previous position link these steps.
 */
#include "platform/ui/ScrollRect.h"

#include <cmath>

#include "platform/assets/FieldDescription.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/events/PointerEventData.h"

namespace platform {

namespace {
// Returns a reference so that per-axis loops can write x or y by index; the const overload returns
// a copy.
float& At(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float At(const Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
}  // namespace

RectTransform* ScrollRect::Viewport() const {
    return viewport ? viewport : GetComponent<RectTransform>();
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
    RectTransform* view = Viewport();
    if (!view) return {};
    const Rect r = view->GetRect();
    return {{r.xMin(), r.yMin()}, {r.xMax(), r.yMax()}};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
    RectTransform* view = Viewport();
    if (!content || !view) return {};
    const auto corners = content->GetWorldCorners();
    // Inverted infinities let the first corner set both ends. Going through world space takes the
    // content's scale and rotation into account.
    Bounds b{{Mathf::Infinity, Mathf::Infinity}, {-Mathf::Infinity, -Mathf::Infinity}};
    for (const Vector3& c : corners) {
        const Vector3 p = view->transform()->InverseTransformPoint(c);
        b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
        b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
    }
    // Content smaller than the view counts as the view's size, placed by the content's pivot.
    const Bounds v = ViewBounds();
    const Vector2 pivot = content->Pivot();
    for (int axis = 0; axis < 2; ++axis) {
        const float excess = At(v.Size(), axis) - At(b.Size(), axis);
        if (excess > 0) {
            // Widens around the pivot: in a view from -150 to 150, content from 50 to 150 with
            // pivot 1 has centre 100 - 200 * 0.5 = 0, so it counts as -150 to 150 and rests at the
            // top without correction.
            const float center = (At(b.min, axis) + At(b.max, axis)) * 0.5f - excess * (At(pivot, axis) - 0.5f);
            const float half = At(v.Size(), axis) * 0.5f;
            At(b.min, axis) = center - half;
            At(b.max, axis) = center + half;
        }
    }
    return b;
}

// Gives the correction needed after moving the content by delta. With a view from 0 to 100 and
// content from 0 to 300, a delta of 20 opens a gap of 20 at the left and returns -20. Gaps up to
// 0.001 are ignored as rounding, and an axis that does not scroll yields 0.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    const Bounds v = ViewBounds();
    Bounds c = ContentBounds();
    if (horizontal) {
        c.min.x += delta.x;
        c.max.x += delta.x;
        const float maxOffset = v.max.x - c.max.x, minOffset = v.min.x - c.min.x;
        if (minOffset < -0.001f)
            offset.x = minOffset;
        else if (maxOffset > 0.001f)
            offset.x = maxOffset;
    }
    if (vertical) {
        c.min.y += delta.y;
        c.max.y += delta.y;
        const float maxOffset = v.max.y - c.max.y, minOffset = v.min.y - c.min.y;
        if (maxOffset > 0.001f)
            offset.y = maxOffset;
        else if (minOffset < -0.001f)
            offset.y = minOffset;
    }
    return offset;
}

// Resistance that grows with the pull and stays below the view size: a stretch of 100 in a view of
// 100 gives (1 - 1 / 1.55) * 100, about 35.5. The sign follows the stretch.
float ScrollRect::RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
           Mathf::Sign(overStretching);
}

// Axes that do not scroll keep their present value, and listeners are told after the move and just
// when something changed, so a resting view raises no events.
void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    if (!content) return;
    const Vector2 now = content->AnchoredPosition();
    if (!horizontal) position.x = now.x;
    if (!vertical) position.y = now.y;
    if (position != now) {
        content->SetAnchoredPosition(position);
        onValueChanged.Invoke(NormalizedPosition());
    }
}

// Pressing on coasting content stops it, even if no drag follows.
void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    velocity = Vector2::zero();
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left || !IsActiveAndEnabled() || !content) return;
    RectTransform* view = Viewport();
    if (!view) return;
    // The conversion leaves its output untouched on failure, so zero is the fallback.
    pointerStartLocal = Vector2::zero();
    RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, eventData.position, nullptr, pointerStartLocal);
    contentStartPosition = content->AnchoredPosition();
    dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!dragging || eventData.button != PointerEventData::InputButton::Left || !IsActiveAndEnabled() || !content)
        return;
    RectTransform* view = Viewport();
    Vector2 local;
    if (!view || !RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, eventData.position, nullptr, local))
        return;
    // Measured from the start of the drag, not added up per event, so bringing the pointer back
    // brings the content back too.
    Vector2 position = contentStartPosition + (local - pointerStartLocal);
    const Vector2 offset = CalculateOffset(position - content->AnchoredPosition());
    position += offset;
    // The offset has already pulled the content to the edge; this gives part of the stretch back.
    // An offset of -100 in a view of 100 leaves it about 35.5 past the edge.
    if (movementType == MovementType::Elastic) {
        const Bounds v = ViewBounds();
        if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, v.Size().x);
        if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, v.Size().y);
    }
    SetContentAnchoredPosition(position);
}

// The velocity is kept, so LateUpdate can carry the motion on.
void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    if (!IsActiveAndEnabled() || !content) return;
    Vector2 delta = eventData.scrollDelta;
    delta.y *= -1.0f;  // wheel down scrolls the content up
    // With a single scrolling axis, the stronger wheel direction drives it, so a vertical wheel
    // also moves a horizontal list.
    if (vertical && !horizontal) {
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal && !vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    Vector2 position = content->AnchoredPosition() + delta * scrollSensitivity;
    // Elastic content may overshoot here; LateUpdate pulls it back.
    if (movementType == MovementType::Clamped) position += CalculateOffset(position - content->AnchoredPosition());
    scrolling = true;
    SetContentAnchoredPosition(position);
}

void ScrollRect::LateUpdate() {
    if (!content) return;
    // Unscaled time keeps the view moving while the game's time scale is zero.
    const float dt = Time::UnscaledDeltaTime();
    const Vector2 offset = CalculateOffset(Vector2::zero());
    if (!dragging && (offset != Vector2::zero() || velocity != Vector2::zero()) && dt > 0.0f) {
        Vector2 position = content->AnchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            if (movementType == MovementType::Elastic && At(offset, axis) != 0.0f) {
                float speed = At(velocity, axis);
                // A wheel step since the last LateUpdate makes the spring three times slower, so
                // it fights the wheel less; the flag is cleared at the end of each pass.
                const float smoothTime = scrolling ? elasticity * 3.0f : elasticity;
                At(position, axis) = Mathf::SmoothDamp(At(position, axis), At(position, axis) + At(offset, axis), speed,
                                                       smoothTime, Mathf::Infinity, dt);
                // Speeds below 1 unit per second are cut to zero, since damping alone would only
                // approach it.
                if (std::fabs(speed) < 1.0f) speed = 0.0f;
                At(velocity, axis) = speed;
            } else if (inertia) {
                // The rate is the share of speed left after one second; raising it to dt makes two
                // half-second steps slow the content as much as one full second.
                At(velocity, axis) *= std::pow(decelerationRate, dt);
                if (std::fabs(At(velocity, axis)) < 1.0f) At(velocity, axis) = 0.0f;
                At(position, axis) += At(velocity, axis) * dt;
            } else {
                At(velocity, axis) = 0.0f;
            }
        }
        if (movementType == MovementType::Clamped) position += CalculateOffset(position - content->AnchoredPosition());
        SetContentAnchoredPosition(position);
    }
    if (dragging && inertia && dt > 0.0f) {
        const Vector2 newVelocity = (content->AnchoredPosition() - previousPosition) / dt;
        // Blends the speeds of recent frames: at dt = 0.02 the new sample weighs 20 percent, so
        // one jerky frame does not decide the throw.
        velocity = Vector2::Lerp(velocity, newVelocity, dt * 10.0f);
    }
    // Stored even when no drag is running, so the first drag frame measures from a recent
    // position.
    previousPosition = content->AnchoredPosition();
    scrolling = false;
}

// Ending the drag here keeps a view disabled mid-drag from resuming it, or its coasting, when
// enabled again.
void ScrollRect::OnDisable() {
    dragging = false;
    scrolling = false;
    velocity = Vector2::zero();
}

// 0 shows the left end, 1 the right: content 300 wide starting 50 left of a view of 100 gives 50 /
// 200 = 0.25. Content that does not exceed the view would divide by zero, so it reports just 0 or
// 1.
float ScrollRect::HorizontalNormalizedPosition() const {
    const Bounds c = ContentBounds(), v = ViewBounds();
    if (c.Size().x <= v.Size().x || Mathf::Approximately(c.Size().x, v.Size().x))
        return v.min.x > c.min.x ? 1.0f : 0.0f;
    return (v.min.x - c.min.x) / (c.Size().x - v.Size().x);
}

// Measured from the bottom, so 1 is the top of the content.
float ScrollRect::VerticalNormalizedPosition() const {
    const Bounds c = ContentBounds(), v = ViewBounds();
    if (c.Size().y <= v.Size().y || Mathf::Approximately(c.Size().y, v.Size().y))
        return v.min.y > c.min.y ? 1.0f : 0.0f;
    return (v.min.y - c.min.y) / (c.Size().y - v.Size().y);
}

// Each axis is applied separately, so a change on both notifies listeners twice.
void ScrollRect::SetNormalizedPosition(Vector2 p) {
    SetNormalized(p.x, 0);
    SetNormalized(p.y, 1);
}

// Inverts the getters: 0.25 with 200 hidden puts the content's minimum 50 below the view's. The
// value is not clamped. Writing the position directly, and not through SetContentAnchoredPosition,
// lets it move an axis whose scrolling is off.
void ScrollRect::SetNormalized(float value, int axis) {
    if (!content) return;
    const Bounds c = ContentBounds(), v = ViewBounds();
    const float hidden = At(c.Size(), axis) - At(v.Size(), axis);
    const float wantedMin = At(v.min, axis) - value * hidden;
    const float shift = wantedMin - At(c.min, axis);
    if (std::fabs(shift) <= 0.01f) return;
    Vector2 position = content->AnchoredPosition();
    At(position, axis) += shift;
    content->SetAnchoredPosition(position);
    // Leftover speed would carry the content away from the requested place.
    velocity = Vector2::zero();
    onValueChanged.Invoke(NormalizedPosition());
}

}  // namespace platform

namespace platform {

// Just settings are described; drag state and velocity live at run time only.
void ScrollRect::Describe(FieldSet<ScrollRect>& f) {
    f.Field("content", &ScrollRect::content)
        .Field("viewport", &ScrollRect::viewport)
        .Field("horizontal", &ScrollRect::horizontal)
        .Field("vertical", &ScrollRect::vertical)
        .Field("movementType", &ScrollRect::movementType)
        .Field("elasticity", &ScrollRect::elasticity)
        .Field("inertia", &ScrollRect::inertia)
        .Field("decelerationRate", &ScrollRect::decelerationRate)
        .Field("scrollSensitivity", &ScrollRect::scrollSensitivity);
}

}  // namespace platform
