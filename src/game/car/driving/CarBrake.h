#pragma once

#include "game/car/CarComponent.h"

namespace game {

// Locks every wheel.
class CarBrake final : public CarComponent<CarBrake> {
public:
    void OnEntityUpdate(float elapseSeconds, float realElapseSeconds) override;
};

}  // namespace game
