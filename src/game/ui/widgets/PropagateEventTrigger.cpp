/*
 * The event overrides all funnel into one template that either runs this trigger's own entries or
 * passes the event up. Each override supplies the event type used to look up entries, the handler
 * interface searched for among the ancestors, and the function that calls that interface. The
 * choice is made afresh for each event, so the parts of one gesture can end up at different
 * receivers.
 */
#include "game/ui/widgets/PropagateEventTrigger.h"

#include "platform/assets/FieldDescription.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/events/ExecuteEvents.h"

namespace game {

using platform::BaseEventData;
using platform::EventTriggerType;
using platform::ExecuteEvents;
using platform::PointerEventData;

// Naming Handler explicitly at each call makes the compiler reject an execute function for another
// interface. The event type is a plain value without such a check, so a wrong one would compile
// and look up the wrong entries.
template <class Handler>
void PropagateEventTrigger::HandleOrPropagate(EventTriggerType type, BaseEventData& eventData,
                                              void (*execute)(Handler&, BaseEventData&)) {
    // An entry for this kind ends the event here, whatever isStopAllEventPropagate says.
    if (HasEntry(type)) {
        Execute(type, eventData);
        return;
    }
    if (isStopAllEventPropagate) return;
    // The search starts at the parent because this component handles these events itself: starting
    // at its own object would find it again and recurse. Without a parent the event is dropped.
    if (platform::GameObject* parent = gameObject()->Parent())
        ExecuteEvents::ExecuteHierarchy<Handler>(parent, eventData, execute);
}

void PropagateEventTrigger::OnPointerEnter(PointerEventData& d) {
    HandleOrPropagate<platform::IPointerEnterHandler>(EventTriggerType::PointerEnter, d, &ExecuteEvents::PointerEnter);
}
void PropagateEventTrigger::OnPointerExit(PointerEventData& d) {
    HandleOrPropagate<platform::IPointerExitHandler>(EventTriggerType::PointerExit, d, &ExecuteEvents::PointerExit);
}
void PropagateEventTrigger::OnPointerDown(PointerEventData& d) {
    HandleOrPropagate<platform::IPointerDownHandler>(EventTriggerType::PointerDown, d, &ExecuteEvents::PointerDown);
}
void PropagateEventTrigger::OnPointerUp(PointerEventData& d) {
    HandleOrPropagate<platform::IPointerUpHandler>(EventTriggerType::PointerUp, d, &ExecuteEvents::PointerUp);
}
// With an entry for PointerClick alone, the click stays here while the down and up events still go
// to the ancestors.
void PropagateEventTrigger::OnPointerClick(PointerEventData& d) {
    HandleOrPropagate<platform::IPointerClickHandler>(EventTriggerType::PointerClick, d, &ExecuteEvents::PointerClick);
}
// The four drag stages are forwarded one by one. An entry for BeginDrag alone would leave an
// ancestor with Drag and EndDrag but no start.
void PropagateEventTrigger::OnInitializePotentialDrag(PointerEventData& d) {
    HandleOrPropagate<platform::IInitializePotentialDragHandler>(EventTriggerType::InitializePotentialDrag, d,
                                                                 &ExecuteEvents::InitializePotentialDrag);
}
void PropagateEventTrigger::OnBeginDrag(PointerEventData& d) {
    HandleOrPropagate<platform::IBeginDragHandler>(EventTriggerType::BeginDrag, d, &ExecuteEvents::BeginDrag);
}
void PropagateEventTrigger::OnDrag(PointerEventData& d) {
    HandleOrPropagate<platform::IDragHandler>(EventTriggerType::Drag, d, &ExecuteEvents::Drag);
}
void PropagateEventTrigger::OnEndDrag(PointerEventData& d) {
    HandleOrPropagate<platform::IEndDragHandler>(EventTriggerType::EndDrag, d, &ExecuteEvents::EndDrag);
}
void PropagateEventTrigger::OnDrop(PointerEventData& d) {
    HandleOrPropagate<platform::IDropHandler>(EventTriggerType::Drop, d, &ExecuteEvents::Drop);
}
void PropagateEventTrigger::OnScroll(PointerEventData& d) {
    HandleOrPropagate<platform::IScrollHandler>(EventTriggerType::Scroll, d, &ExecuteEvents::Scroll);
}
// This event and those below carry no pointer data. The template takes a BaseEventData reference,
// which serves both groups without copying the event.
void PropagateEventTrigger::OnUpdateSelected(BaseEventData& d) {
    HandleOrPropagate<platform::IUpdateSelectedHandler>(EventTriggerType::UpdateSelected, d,
                                                        &ExecuteEvents::UpdateSelected);
}
void PropagateEventTrigger::OnSelect(BaseEventData& d) {
    HandleOrPropagate<platform::ISelectHandler>(EventTriggerType::Select, d, &ExecuteEvents::Select);
}
void PropagateEventTrigger::OnDeselect(BaseEventData& d) {
    HandleOrPropagate<platform::IDeselectHandler>(EventTriggerType::Deselect, d, &ExecuteEvents::Deselect);
}
void PropagateEventTrigger::OnMove(BaseEventData& d) {
    HandleOrPropagate<platform::IMoveHandler>(EventTriggerType::Move, d, &ExecuteEvents::Move);
}
void PropagateEventTrigger::OnSubmit(BaseEventData& d) {
    HandleOrPropagate<platform::ISubmitHandler>(EventTriggerType::Submit, d, &ExecuteEvents::Submit);
}
void PropagateEventTrigger::OnCancel(BaseEventData& d) {
    HandleOrPropagate<platform::ICancelHandler>(EventTriggerType::Cancel, d, &ExecuteEvents::Cancel);
}

}  // namespace game

namespace game {

void PropagateEventTrigger::Describe(platform::FieldSet<PropagateEventTrigger>& f) {
    f.Field("isStopAllEventPropagate", &PropagateEventTrigger::isStopAllEventPropagate);
}

}  // namespace game
