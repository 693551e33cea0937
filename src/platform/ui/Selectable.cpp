/*
 * Turns pointer events into a visual state and a tint for a UI control. The pointer handlers only
 * set and clear two flags, pressed and hovered. The state is worked out from them and from
 * interactability each time it is asked for, so no state is stored that could go stale when a
 * canvas group changes. The tint follows from that state.
 */
#include "platform/ui/Selectable.h"

#include "platform/assets/FieldDescription.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/events/PointerEventData.h"
#include "platform/ui/graphics/Graphic.h"

namespace platform {

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

bool Selectable::IsInteractable() const {
    return interactable && CanvasGroup::GroupsAllowInteraction(gameObject());
}

// The order of the tests is the priority: disabled beats pressed, and pressed beats highlighted. A
// finger that presses and slides off still reads Pressed, because leaving clears only the hover
// flag.
Selectable::SelectionState Selectable::CurrentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (isPointerDown) return SelectionState::Pressed;
    if (isPointerInside) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

Color Selectable::TransitionColor() const {
    if (transition != Transition::ColorTint) return Color::white();
    Color c = colors.normalColor;
    switch (CurrentSelectionState()) {
        case SelectionState::Normal:
            break;
        case SelectionState::Highlighted:
            c = colors.highlightedColor;
            break;
        case SelectionState::Pressed:
            c = colors.pressedColor;
            break;
        case SelectionState::Selected:
            c = colors.selectedColor;
            break;
        case SelectionState::Disabled:
            c = colors.disabledColor;
            break;
    }
    return c * colors.colorMultiplier;
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left || !IsInteractable()) return;
    isPointerDown = true;
}

// Interactability is not checked here: a control made non-interactable in mid-press must still
// drop its flag, or it would read Pressed once interactable again.
void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    isPointerDown = false;
}

void Selectable::OnPointerEnter(PointerEventData&) {
    isPointerInside = true;
}

void Selectable::OnPointerExit(PointerEventData&) {
    isPointerInside = false;
}

// Clears both flags so that a press or hover from before does not show when the control is enabled
// again.
void Selectable::OnDisable() {
    isPointerDown = false;
    isPointerInside = false;
}

}  // namespace platform

namespace platform {

void ColorBlock::Describe(FieldSet<ColorBlock>& f) {
    f.Field("normalColor", &ColorBlock::normalColor)
        .Field("highlightedColor", &ColorBlock::highlightedColor)
        .Field("pressedColor", &ColorBlock::pressedColor)
        .Field("selectedColor", &ColorBlock::selectedColor)
        .Field("disabledColor", &ColorBlock::disabledColor)
        .Field("colorMultiplier", &ColorBlock::colorMultiplier)
        .Field("fadeDuration", &ColorBlock::fadeDuration);
}

void Selectable::Describe(FieldSet<Selectable>& f) {
    f.Field("interactable", &Selectable::interactable)
        .Field("transition", &Selectable::transition)
        .Field("colors", &Selectable::colors)
        .Field("targetGraphic", &Selectable::targetGraphic);
}

}  // namespace platform
