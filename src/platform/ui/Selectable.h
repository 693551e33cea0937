#pragma once

#include "platform/assets/FieldSet.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Color.h"
#include "platform/ui/events/EventHandlers.h"
#include "platform/ui/graphics/Graphic.h"

namespace platform {

// The tint a control's target graphic takes in each state (data for the renderer; the graphic's own colour is
// left alone).
struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
    Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1.0f};
    Color selectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
    Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;

    static void Describe(FieldSet<ColorBlock>& f);
};

// Base of the controls a player operates. Not interactable (itself, or through a canvas group) it still takes
// presses, so that nothing under it receives them, but does nothing with them.
class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    enum class Transition { None = 0, ColorTint = 1, SpriteSwap = 2, Animation = 3 };
    enum class SelectionState { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };

    static void Describe(FieldSet<Selectable>& f);

    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    // Interactable itself and allowed by every canvas group over it.
    bool IsInteractable() const;
    Graphic* TargetGraphic() const { return targetGraphic; }
    void SetTargetGraphic(Graphic* g) { targetGraphic = g; }
    const ColorBlock& Colors() const { return colors; }
    void SetColors(const ColorBlock& c) { colors = c; }
    Transition GetTransition() const { return transition; }

    SelectionState CurrentSelectionState() const;
    // The tint for the current state (white without a colour-tint transition).
    Color TransitionColor() const;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void Awake() override;
    void OnDisable() override;

protected:
    bool interactable = true;
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    Graphic* targetGraphic = nullptr;
    bool isPointerDown = false;
    bool isPointerInside = false;
};

}  // namespace platform
