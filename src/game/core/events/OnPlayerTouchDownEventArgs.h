/*
 * Passes the pointer data of a touch going down to handlers in a pooled event.
 */
#pragma once

#include "game/core/events/GameEventArgsBase.h"

namespace platform {
class PointerEventData;
}  // namespace platform

namespace game {

// The player's finger went down on the touch pad.
class OnPlayerTouchDownEventArgs final : public GameEventArgsBase<OnPlayerTouchDownEventArgs> {
public:
    static OnPlayerTouchDownEventArgs* Create(platform::PointerEventData* pointerEventData) {
        OnPlayerTouchDownEventArgs* e = Acquire();
        e->pointerEventData = pointerEventData;
        return e;
    }

    // Lets go of the pointer without deleting the data, which the event does not own; until the
    // next Create the accessor returns null.
    void Clear() override { pointerEventData = nullptr; }

    platform::PointerEventData* PointerEventData() const { return pointerEventData; }

private:
    platform::PointerEventData* pointerEventData = nullptr;
};

}  // namespace game
