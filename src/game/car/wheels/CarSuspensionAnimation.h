#pragma once

#include "game/car/CarComponent.h"

namespace game {

// Keeps the suspension shafts pointing at the middle of their axle as the wheels move on their springs.
class CarSuspensionAnimation final : public CarComponent<CarSuspensionAnimation> {
public:
    void OnEntityUpdate(float elapseSeconds, float realElapseSeconds) override;
};

}  // namespace game
