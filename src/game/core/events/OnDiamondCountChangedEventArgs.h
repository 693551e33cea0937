#pragma once

#include "game/core/events/GameEventArgsBase.h"

namespace game {

// The diamond total changed; count is the new total.
class OnDiamondCountChangedEventArgs final : public GameEventArgsBase<OnDiamondCountChangedEventArgs> {
public:
    static OnDiamondCountChangedEventArgs* Create(int count) {
        OnDiamondCountChangedEventArgs* e = Acquire();
        e->count = count;
        return e;
    }

    void Clear() override { count = 0; }

    int Count() const { return count; }

private:
    int count = 0;
};

}  // namespace game
