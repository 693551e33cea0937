/*
 * Carries the simulated drag value to handlers in a pooled event.
 */
#pragma once

#include "game/core/events/GameEventArgsBase.h"

namespace game {

// The swipe hint moved its simulated finger.
class OnUISimulatePointerDragEventArgs final : public GameEventArgsBase<OnUISimulatePointerDragEventArgs> {
public:
    static OnUISimulatePointerDragEventArgs* Create(float normalizedValue) {
        OnUISimulatePointerDragEventArgs* e = Acquire();
        // Stored as given with no clamping, so the caller must pass a value that is already
        // normalised.
        e->dragValueNormalized = normalizedValue;
        return e;
    }

    void Clear() override {}

    float DragValueNormalized() const { return dragValueNormalized; }

private:
    float dragValueNormalized = 0.5f;
};

}  // namespace game
