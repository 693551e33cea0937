/*
 * Passes the pointer data of a lifted touch to handlers in a pooled event.
 */
#pragma once

#include "game/core/events/GameEventArgsBase.h"

namespace platform {
class PointerEventData;
}  // namespace platform

namespace game {

// The player's finger left the touch pad.
class OnPlayerTouchUpEventArgs final : public GameEventArgsBase<OnPlayerTouchUpEventArgs> {
public:
    static OnPlayerTouchUpEventArgs* Create(platform::PointerEventData* pointerEventData) {
        // A reused event may come back here, so every field must be set before it is returned.
        OnPlayerTouchUpEventArgs* e = Acquire();
        e->pointerEventData = pointerEventData;
        return e;
    }

    void Clear() override { pointerEventData = nullptr; }

    platform::PointerEventData* PointerEventData() const { return pointerEventData; }

private:
    platform::PointerEventData* pointerEventData = nullptr;
};

}  // namespace game
