/*
 * Hands over the closed form's type as a public field with no accessor; Create fills it and Clear
 * returns it to 0.
 */
#pragma once

#include "game/core/events/GameEventArgsBase.h"

namespace game {

// A form has closed.
class OnFormClosedEventArgs final : public GameEventArgsBase<OnFormClosedEventArgs> {
public:
    static OnFormClosedEventArgs* Create(int closedFormType) {
        OnFormClosedEventArgs* e = Acquire();
        e->closedFormType = closedFormType;
        return e;
    }

    void Clear() override { closedFormType = 0; }

    int closedFormType = 0;
};

}  // namespace game
