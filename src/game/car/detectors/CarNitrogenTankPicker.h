#pragma once

#include <array>
#include <memory>

#include "game/car/CarComponent.h"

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
    // A boost of the spare ones that the entity no longer holds (a new one if both are still held).
    std::shared_ptr<CarNitrogenEffect> FreeBoost();

    std::array<std::shared_ptr<CarNitrogenEffect>, 2> spareBoosts;
};

}  // namespace game
