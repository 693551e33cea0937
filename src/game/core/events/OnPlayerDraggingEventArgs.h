/*
 * Passes pointer data to handlers while a swipe is under way, in a pooled event.
 */
#pragma once

#include "game/core/events/GameEventArgsBase.h"

namespace platform {
class PointerEventData;
}  // namespace platform

namespace game {

// The player's finger moved during a swipe.
class OnPlayerDraggingEventArgs final : public GameEventArgsBase<OnPlayerDraggingEventArgs> {
public:
    static OnPlayerDraggingEventArgs* Create(platform::PointerEventData* pointerEventData) {
        // Takes an event from the pool rather than constructing one directly, which suits an event
        // that can be raised many times in one swipe.
        OnPlayerDraggingEventArgs* e = Acquire();
        e->pointerEventData = pointerEventData;
        return e;
    }

    void Clear() override { pointerEventData = nullptr; }

    platform::PointerEventData* PointerEventData() const { return pointerEventData; }

private:
    platform::PointerEventData* pointerEventData = nullptr;
};

}  // namespace game
