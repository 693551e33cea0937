/*
 * Carries the car to handlers in a pooled event; Clear nulls the pointer, so an event waiting for
 * reuse refers to no car.
 */
#pragma once

#include "game/core/events/GameEventArgsBase.h"

namespace game {

class CarEntity;

// A car crossed the finish line.
class OnCarReachFinishLineEventArgs final : public GameEventArgsBase<OnCarReachFinishLineEventArgs> {
public:
    static OnCarReachFinishLineEventArgs* Create(game::CarEntity* car) {
        OnCarReachFinishLineEventArgs* e = Acquire();
        e->car = car;
        return e;
    }

    void Clear() override { car = nullptr; }

    game::CarEntity* Car() const { return car; }

private:
    game::CarEntity* car = nullptr;
};

}  // namespace game
