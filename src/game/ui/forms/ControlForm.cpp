/*
 * Turns pointer callbacks on the touch pad into game events. Each of the five listeners first has
 * Snapshot copy the pointer data and then fires its event with a pointer to that copy. The copies
 * sit in a pool owned by the form and are reused by frame age, so a receiver must not keep the
 * pointer beyond delivery.
 */
#include "game/ui/forms/ControlForm.h"

#include "platform/assets/FieldDescription.h"

#include "game/core/Framework.h"
#include "game/core/events/OnPlayerDragBeginEventArgs.h"
#include "game/core/events/OnPlayerDragEndEventArgs.h"
#include "game/core/events/OnPlayerDraggingEventArgs.h"
#include "game/core/events/OnPlayerTouchDownEventArgs.h"
#include "game/core/events/OnPlayerTouchUpEventArgs.h"
#include "game/ui/UIUtility.h"
#include "platform/engine/Time.h"
#include "platform/framework/EventComponent.h"
#include "platform/ui/events/PointerEventData.h"

namespace game {

namespace {
// Event must offer a static Create that takes the pointer data. Without an event component the
// input is dropped.
template <class Event>
void FireEvent(ControlForm* sender, platform::PointerEventData* data) {
    if (auto* events = Framework::EventComponent()) events->Fire(sender, Event::Create(data));
}
}  // namespace

void ControlForm::OnInit(void* userData) {
    GameUIFormLogic::OnInit(userData);
    using platform::EventTriggerType;
    UIUtility::AddEventListener(touchPadGameObject, EventTriggerType::PointerDown, [this](platform::BaseEventData& d) {
        FireEvent<OnPlayerTouchDownEventArgs>(this, Snapshot(d));
    });
    UIUtility::AddEventListener(touchPadGameObject, EventTriggerType::PointerUp, [this](platform::BaseEventData& d) {
        FireEvent<OnPlayerTouchUpEventArgs>(this, Snapshot(d));
    });
    UIUtility::AddEventListener(touchPadGameObject, EventTriggerType::BeginDrag, [this](platform::BaseEventData& d) {
        FireEvent<OnPlayerDragBeginEventArgs>(this, Snapshot(d));
    });
    UIUtility::AddEventListener(touchPadGameObject, EventTriggerType::EndDrag, [this](platform::BaseEventData& d) {
        FireEvent<OnPlayerDragEndEventArgs>(this, Snapshot(d));
    });
    UIUtility::AddEventListener(touchPadGameObject, EventTriggerType::Drag, [this](platform::BaseEventData& d) {
        FireEvent<OnPlayerDraggingEventArgs>(this, Snapshot(d));
    });
}

// The result belongs to the pool. For event data that is not pointer data it is null, and the
// listener still fires its event with that null.
platform::PointerEventData* ControlForm::Snapshot(platform::BaseEventData& eventData) {
    auto* pointer = dynamic_cast<platform::PointerEventData*>(&eventData);
    if (!pointer) return nullptr;
    // A queued event is delivered in the frame it was fired or the next one, so a copy two frames old is free.
    const std::int64_t frame = platform::Time::FrameCount();
    PointerSnapshot* slot = nullptr;
    // Takes the first copy that is old enough. In frame 100 a copy from frame 98 is free, while
    // those from 99 and 100 may still be awaiting delivery. The pool grows only when none is free.
    for (PointerSnapshot& s : snapshots)
        if (s.frame < frame - 1) {
            slot = &s;
            break;
        }
    if (!slot) {
        // Each copy is allocated on its own, so pointers already handed out stay valid when the
        // vector grows. The frame of 0 is a placeholder, overwritten below.
        snapshots.push_back({std::make_unique<platform::PointerEventData>(), 0});
        // Taken after push_back, which may move the entries.
        slot = &snapshots.back();
    }
    *slot->data = *pointer;
    slot->frame = frame;
    return slot->data.get();
}

}  // namespace game

namespace game {

void ControlForm::Describe(platform::FieldSet<ControlForm>& f) {
    f.Base<GameUIFormLogic>().Field("touchPadGameObject", &ControlForm::touchPadGameObject);
}

}  // namespace game
