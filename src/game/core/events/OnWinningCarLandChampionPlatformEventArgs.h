/*
 * Carries the winning car to handlers in a pooled event.
 */
#pragma once

#include "game/core/events/GameEventArgsBase.h"

namespace game {

class CarEntity;

// The winner of a finale landed on the champion platform.
class OnWinningCarLandChampionPlatformEventArgs final
    : public GameEventArgsBase<OnWinningCarLandChampionPlatformEventArgs> {
public:
    static OnWinningCarLandChampionPlatformEventArgs* Create(game::CarEntity* winningCar) {
        OnWinningCarLandChampionPlatformEventArgs* e = Acquire();
        e->winningCar = winningCar;
        return e;
    }

    // Clears the only reference, so an event waiting for reuse does not point at a car from an
    // earlier race.
    void Clear() override { winningCar = nullptr; }

    game::CarEntity* WinningCar() const { return winningCar; }

private:
    game::CarEntity* winningCar = nullptr;
};

}  // namespace game
