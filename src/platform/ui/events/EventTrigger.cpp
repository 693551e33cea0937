/*
 * Passes UI events on to callbacks registered per event kind. Each handler override hands its data
 * and the matching kind to Execute, which walks the entry list and invokes the entries of that
 * kind in the order they were added. The entry list is the only state, and a kind without entries
 * simply does nothing.
 */
#include "platform/ui/events/EventTrigger.h"

#include "platform/assets/FieldDescription.h"

#include "platform/ui/events/PointerEventData.h"

namespace platform {

// Two calls with the same kind give two entries, run in call order.
void EventTrigger::AddEntry(EventTriggerType type, TriggerEvent::Listener callback) {
    Entry entry;
    entry.eventID = type;
    // The listener id is dropped here, so this callback can later be removed only by clearing the
    // entry's listeners or erasing the entry through Triggers().
    entry.callback.AddListener(std::move(callback));
    triggers.push_back(std::move(entry));
}

// An entry counts even when its callback list is empty.
bool EventTrigger::HasEntry(EventTriggerType type) const {
    for (const Entry& e : triggers)
        if (e.eventID == type) return true;
    return false;
}

void EventTrigger::Execute(EventTriggerType type, BaseEventData& eventData) {
    // Callbacks may add or remove entries. Each entry's invocation works on its own snapshot of listeners, so the
    // list may change under it; entries added during this call wait for the next one.
    const std::size_t count = triggers.size();
    // The size is read again on each pass since a callback may shrink the list: with count 3 and
    // two entries erased by the first callback, i = 1 meets size 1 and the loop ends.
    for (std::size_t i = 0; i < count && i < triggers.size(); ++i)
        if (triggers[i].eventID == type) triggers[i].callback.Invoke(eventData);
}

// Listeners receive the base type, so one that needs the position or pointer id has to cast back
// to PointerEventData.
void EventTrigger::OnPointerEnter(PointerEventData& d) {
    Execute(EventTriggerType::PointerEnter, d);
}
void EventTrigger::OnPointerExit(PointerEventData& d) {
    Execute(EventTriggerType::PointerExit, d);
}
void EventTrigger::OnPointerDown(PointerEventData& d) {
    Execute(EventTriggerType::PointerDown, d);
}
void EventTrigger::OnPointerUp(PointerEventData& d) {
    Execute(EventTriggerType::PointerUp, d);
}
void EventTrigger::OnPointerClick(PointerEventData& d) {
    Execute(EventTriggerType::PointerClick, d);
}
void EventTrigger::OnInitializePotentialDrag(PointerEventData& d) {
    Execute(EventTriggerType::InitializePotentialDrag, d);
}
void EventTrigger::OnBeginDrag(PointerEventData& d) {
    Execute(EventTriggerType::BeginDrag, d);
}
void EventTrigger::OnDrag(PointerEventData& d) {
    Execute(EventTriggerType::Drag, d);
}
void EventTrigger::OnEndDrag(PointerEventData& d) {
    Execute(EventTriggerType::EndDrag, d);
}
void EventTrigger::OnDrop(PointerEventData& d) {
    Execute(EventTriggerType::Drop, d);
}
void EventTrigger::OnScroll(PointerEventData& d) {
    Execute(EventTriggerType::Scroll, d);
}
// From here on the data is typed as plain BaseEventData, so listeners of these kinds cannot count
// on pointer fields.
void EventTrigger::OnUpdateSelected(BaseEventData& d) {
    Execute(EventTriggerType::UpdateSelected, d);
}
void EventTrigger::OnSelect(BaseEventData& d) {
    Execute(EventTriggerType::Select, d);
}
void EventTrigger::OnDeselect(BaseEventData& d) {
    Execute(EventTriggerType::Deselect, d);
}
void EventTrigger::OnMove(BaseEventData& d) {
    Execute(EventTriggerType::Move, d);
}
void EventTrigger::OnSubmit(BaseEventData& d) {
    Execute(EventTriggerType::Submit, d);
}
void EventTrigger::OnCancel(BaseEventData& d) {
    Execute(EventTriggerType::Cancel, d);
}

}  // namespace platform

namespace platform {

void EventTrigger::Describe(FieldSet<EventTrigger>&) {}

}  // namespace platform
