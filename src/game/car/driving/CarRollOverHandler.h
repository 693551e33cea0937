#pragma once

#include "game/car/CarComponent.h"

namespace game {

// Puts a car that lies still on its roof back on its wheels after a second.
class CarRollOverHandler final : public CarComponent<CarRollOverHandler> {
public:
    void OnEntityUpdate(float elapseSeconds, float realElapseSeconds) override;

private:
    float rollOverTimer = 0.0f;
};

}  // namespace game
