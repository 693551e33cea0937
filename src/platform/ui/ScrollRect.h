#pragma once

#include "platform/assets/FieldSet.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"
#include "platform/ui/events/EventHandlers.h"
#include "platform/ui/events/UIEvent.h"

namespace platform {

class RectTransform;

// A view that a drag scrolls: the content's anchored position follows the pointer along the enabled axes;
// released, it glides on with its velocity (decaying by `decelerationRate` per second) and, when elastic,
// springs back inside the viewport over about `elasticity` seconds. Clamped content never leaves the viewport.
// Runs on unscaled time.
class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

    static void Describe(FieldSet<ScrollRect>& f);

    RectTransform* Content() const { return content; }
    void SetContent(RectTransform* rt) { content = rt; }
    // The viewport, or the scroll view's own rectangle.
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* rt) { viewport = rt; }

    Vector2 Velocity() const { return velocity; }
    void SetVelocity(Vector2 v) { velocity = v; }
    void StopMovement() { velocity = Vector2::zero(); }
    bool IsDragging() const { return dragging; }

    // 0 at the left or bottom end of the content, 1 at the right or top end.
    Vector2 NormalizedPosition() const { return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()}; }
    void SetNormalizedPosition(Vector2 p);
    float HorizontalNormalizedPosition() const;
    float VerticalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value) { SetNormalized(value, 0); }
    void SetVerticalNormalizedPosition(float value) { SetNormalized(value, 1); }

    // Raised whenever the content moves, with the normalised position.
    UIEvent<Vector2>& OnValueChanged() { return onValueChanged; }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;
    void LateUpdate() override;
    void OnDisable() override;

    RectTransform* content = nullptr;
    RectTransform* viewport = nullptr;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 1.0f;

private:
    struct Bounds {
        Vector2 min, max;
        Vector2 Size() const { return max - min; }
    };
    Bounds ViewBounds() const;
    // The content's rectangle in the viewport's space, widened to the viewport where it is smaller.
    Bounds ContentBounds() const;
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    void SetNormalized(float value, int axis);
    static float RubberDelta(float overStretching, float viewSize);

    Vector2 velocity;
    Vector2 pointerStartLocal;
    Vector2 contentStartPosition;
    Vector2 previousPosition;
    bool dragging = false;
    bool scrolling = false;
    UIEvent<Vector2> onValueChanged;
};

}  // namespace platform
