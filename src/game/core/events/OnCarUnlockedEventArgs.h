/*
 * Carries a car's id in a pooled event; the id outlasts Clear and stands until Create overwrites
 * it on the next use.
 */
#pragma once

#include "game/core/events/GameEventArgsBase.h"

namespace game {

// A car was unlocked.
class OnCarUnlockedEventArgs final : public GameEventArgsBase<OnCarUnlockedEventArgs> {
public:
    static OnCarUnlockedEventArgs* Create(int carId) {
        OnCarUnlockedEventArgs* e = Acquire();
        e->carId = carId;
        return e;
    }

    void Clear() override {}

    int CarId() const { return carId; }

private:
    int carId = 0;
};

}  // namespace game
