#pragma once

#include "game/core/events/GameEventArgsBase.h"

namespace game {

// The coin total changed; count is the new total.
class OnCoinCountChangedEventArgs final : public GameEventArgsBase<OnCoinCountChangedEventArgs> {
public:
    static OnCoinCountChangedEventArgs* Create(int count) {
        OnCoinCountChangedEventArgs* e = Acquire();
        e->count = count;
        return e;
    }

    void Clear() override {}

    int Count() const { return count; }

private:
    int count = 0;
};

}  // namespace game
