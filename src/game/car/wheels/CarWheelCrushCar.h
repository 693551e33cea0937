#pragma once

#include "game/car/CarComponent.h"

namespace game {

// Every wheel standing on a parked car dents it, once per wheel and frame.
class CarWheelCrushCar final : public CarComponent<CarWheelCrushCar> {
public:
    void OnEntityUpdate(float elapseSeconds, float realElapseSeconds) override;
};

}  // namespace game
