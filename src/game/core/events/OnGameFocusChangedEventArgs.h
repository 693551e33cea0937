/*
 * Carries the focus flag in a pooled event; Clear leaves the last value standing, and Create sets
 * it afresh on each use.
 */
#pragma once

#include "game/core/events/GameEventArgsBase.h"

namespace game {

// The application gained or lost focus.
class OnGameFocusChangedEventArgs final : public GameEventArgsBase<OnGameFocusChangedEventArgs> {
public:
    static OnGameFocusChangedEventArgs* Create(bool isFocus) {
        OnGameFocusChangedEventArgs* e = Acquire();
        e->isFocus = isFocus;
        return e;
    }

    void Clear() override {}

    bool IsFocus() const { return isFocus; }

private:
    bool isFocus = false;
};

}  // namespace game
