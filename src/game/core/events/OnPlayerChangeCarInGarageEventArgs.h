#pragma once

#include "game/core/events/GameEventArgsBase.h"

namespace game {

// The player picked another car in the garage's car list.
class OnPlayerChangeCarInGarageEventArgs final : public GameEventArgsBase<OnPlayerChangeCarInGarageEventArgs> {
public:
    static OnPlayerChangeCarInGarageEventArgs* Create(int carId) {
        OnPlayerChangeCarInGarageEventArgs* e = Acquire();
        e->carId = carId;
        return e;
    }

    void Clear() override { carId = 0; }

    int CarId() const { return carId; }

private:
    int carId = 0;
};

}  // namespace game
