#pragma once

#include "game/data/tables/CarTable.h"

namespace game {

class CarEntity;

// What the garage's forms read of the garage scene, and the pick they pass on. The garage side implements it and
// sets it while the garage is up.
class IGarageState {
public:
    virtual ~IGarageState() = default;

    // The car on the turntable; null while none is shown or while it loads.
    virtual CarEntity* CurrentCar() const = 0;
    // The record of the car selected for the turntable, set as soon as its load is asked for.
    virtual const Table::CarTable::Value* CurrentCarValue() const = 0;
    // The player tapped this car in the car list: it goes on the turntable.
    virtual void OnPlayerSelectCar(int carId) = 0;

    // The garage's state, or null outside the garage.
    static IGarageState* Current() { return current; }
    static void Set(IGarageState* state) { current = state; }

private:
    static inline IGarageState* current = nullptr;
};

}  // namespace game
