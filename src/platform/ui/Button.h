#pragma once

#include "platform/ui/Selectable.h"
#include "platform/ui/events/UIEvent.h"

namespace platform {

// A control that raises onClick when tapped (a press and release on it, without a drag handled elsewhere) while
// interactable.
class Button : public Selectable, public IPointerClickHandler {
public:
    using ButtonClickedEvent = UIEvent<>;

    static void Describe(FieldSet<Button>& f);

    ButtonClickedEvent& OnClick() { return onClick; }

    void OnPointerClick(PointerEventData& eventData) override;

private:
    ButtonClickedEvent onClick;
};

}  // namespace platform
