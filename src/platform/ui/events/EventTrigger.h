#pragma once

#include <vector>

#include "platform/assets/FieldSet.h"
#include "platform/engine/Behaviour.h"
#include "platform/ui/events/EventHandlers.h"
#include "platform/ui/events/UIEvent.h"

namespace platform {

enum class EventTriggerType {
    PointerEnter = 0,
    PointerExit = 1,
    PointerDown = 2,
    PointerUp = 3,
    PointerClick = 4,
    Drag = 5,
    Drop = 6,
    Scroll = 7,
    UpdateSelected = 8,
    Select = 9,
    Deselect = 10,
    Move = 11,
    InitializePotentialDrag = 12,
    BeginDrag = 13,
    EndDrag = 14,
    Submit = 15,
    Cancel = 16
};

// Callbacks per event kind on one object. It handles every kind, so events of kinds it has no entry for stop
// here too; a subclass may pass those on (override the handler).
class EventTrigger : public Behaviour,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IDropHandler,
                     public IScrollHandler,
                     public IUpdateSelectedHandler,
                     public ISelectHandler,
                     public IDeselectHandler,
                     public IMoveHandler,
                     public ISubmitHandler,
                     public ICancelHandler {
public:
    using TriggerEvent = UIEvent<BaseEventData&>;
    struct Entry {
        EventTriggerType eventID = EventTriggerType::PointerClick;
        TriggerEvent callback;
    };

    static void Describe(FieldSet<EventTrigger>&);

    // Appended in order; each entry runs its callbacks when an event of its kind arrives.
    std::vector<Entry>& Triggers() { return triggers; }
    const std::vector<Entry>& Triggers() const { return triggers; }
    // Adds a new entry of that kind holding `callback`.
    void AddEntry(EventTriggerType type, TriggerEvent::Listener callback);
    bool HasEntry(EventTriggerType type) const;

    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnDrop(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;
    void OnUpdateSelected(BaseEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;
    void OnMove(BaseEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void OnCancel(BaseEventData& eventData) override;

protected:
    // Runs the callbacks of every entry of that kind, in entry order.
    void Execute(EventTriggerType type, BaseEventData& eventData);

private:
    std::vector<Entry> triggers;
};

}  // namespace platform
