#pragma once

#include "game/car/CarComponent.h"

namespace game {

// Picks up the nitrogen tank nearest the detector box: a sphere of at least 1 m, wider the further the car goes
// in one frame. A tank starts the car's boost or gives a running one its full time again.
class CarNitrogenTankPicker final : public CarComponent<CarNitrogenTankPicker> {
public:
    void OnEntityUpdate(float elapseSeconds, float realElapseSeconds) override;
};

}  // namespace game
