/*
 * Passes an ending swipe's pointer data to handlers in a pooled event.
 */
#pragma once

#include "game/core/events/GameEventArgsBase.h"

namespace platform {
class PointerEventData;
}  // namespace platform

namespace game {

// The player ended a swipe on the touch pad.
class OnPlayerDragEndEventArgs final : public GameEventArgsBase<OnPlayerDragEndEventArgs> {
public:
    static OnPlayerDragEndEventArgs* Create(platform::PointerEventData* pointerEventData) {
        OnPlayerDragEndEventArgs* e = Acquire();
        // Stored unchecked and not copied: a null given here reaches handlers as null, and they
        // see the caller's own object.
        e->pointerEventData = pointerEventData;
        return e;
    }

    void Clear() override { pointerEventData = nullptr; }

    platform::PointerEventData* PointerEventData() const { return pointerEventData; }

private:
    platform::PointerEventData* pointerEventData = nullptr;
};

}  // namespace game
