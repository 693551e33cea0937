/*
 * Passes a starting swipe's pointer data to handlers in a pooled event.
 */
#pragma once

#include "game/core/events/GameEventArgsBase.h"

namespace platform {
// Declaring the class is enough here because the event only stores and returns the pointer; a
// handler that reads the data needs the full definition.
class PointerEventData;
}  // namespace platform

namespace game {

// The player started a swipe on the touch pad.
class OnPlayerDragBeginEventArgs final : public GameEventArgsBase<OnPlayerDragBeginEventArgs> {
public:
    static OnPlayerDragBeginEventArgs* Create(platform::PointerEventData* pointerEventData) {
        OnPlayerDragBeginEventArgs* e = Acquire();
        e->pointerEventData = pointerEventData;
        return e;
    }

    void Clear() override { pointerEventData = nullptr; }

    platform::PointerEventData* PointerEventData() const { return pointerEventData; }

private:
    platform::PointerEventData* pointerEventData = nullptr;
};

}  // namespace game
