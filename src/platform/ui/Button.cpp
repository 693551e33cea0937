/*
 * Raises onClick for a left-button click, provided the button is active, enabled and interactable
 * at that moment.
 */
#include "platform/ui/Button.h"

#include "platform/assets/FieldDescription.h"

#include "platform/ui/events/PointerEventData.h"

namespace platform {

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

}  // namespace platform

namespace platform {

// Describes only the Selectable fields; onClick is left out.
void Button::Describe(FieldSet<Button>& f) {
    f.Base<Selectable>();
}

}  // namespace platform
