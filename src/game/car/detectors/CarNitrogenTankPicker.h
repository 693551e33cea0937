#pragma once

#include "game/car/CarComponent.h"
#include "game/core/entity/SpareComponents.h"

namespace game {

class CarNitrogenEffect;

// Picks up the nitrogen tank nearest the detector box: a sphere of at least 1 m, wider the further the car goes
// in one frame. A tank starts the car's boost or gives a running one its full time again.
class CarNitrogenTankPicker final : public CarComponent<CarNitrogenTankPicker> {
public:
    // Two boosts made ahead: a boost that has just ended may still sit in the entity's lists for a frame.
    CarNitrogenTankPicker();

    void OnEntityUpdate(float elapseSeconds, float realElapseSeconds) override;

private:
    SpareComponents<CarNitrogenEffect, 2> spareBoosts;
};

}  // namespace game
