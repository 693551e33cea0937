#pragma once

#include "platform/assets/FieldSet.h"
#include "platform/ui/events/EventTrigger.h"

namespace game {

// An event trigger that handles the kinds it has entries for and passes every other pointer or selection event,
// with the same event data, to the nearest handler up its parent's hierarchy (unless `isStopAllEventPropagate`).
// A list item can so take its clicks while drags still reach the scroll view around it.
class PropagateEventTrigger final : public platform::EventTrigger {
public:
    static void Describe(platform::FieldSet<PropagateEventTrigger>& f);

    bool isStopAllEventPropagate = false;

    void OnPointerEnter(platform::PointerEventData& eventData) override;
    void OnPointerExit(platform::PointerEventData& eventData) override;
    void OnPointerDown(platform::PointerEventData& eventData) override;
    void OnPointerUp(platform::PointerEventData& eventData) override;
    void OnPointerClick(platform::PointerEventData& eventData) override;
    void OnInitializePotentialDrag(platform::PointerEventData& eventData) override;
    void OnBeginDrag(platform::PointerEventData& eventData) override;
    void OnDrag(platform::PointerEventData& eventData) override;
    void OnEndDrag(platform::PointerEventData& eventData) override;
    void OnDrop(platform::PointerEventData& eventData) override;
    void OnScroll(platform::PointerEventData& eventData) override;
    void OnUpdateSelected(platform::BaseEventData& eventData) override;
    void OnSelect(platform::BaseEventData& eventData) override;
    void OnDeselect(platform::BaseEventData& eventData) override;
    void OnMove(platform::BaseEventData& eventData) override;
    void OnSubmit(platform::BaseEventData& eventData) override;
    void OnCancel(platform::BaseEventData& eventData) override;

private:
    // Runs this kind's entries, or sends the event on to the parent's hierarchy when there are none.
    template <class Handler>
    void HandleOrPropagate(platform::EventTriggerType type, platform::BaseEventData& eventData,
                           void (*execute)(Handler&, platform::BaseEventData&));
};

}  // namespace game
