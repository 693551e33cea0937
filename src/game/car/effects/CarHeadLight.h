#pragma once

#include "game/car/CarComponent.h"

namespace game {

// Lights the car's headlight while attached.
class CarHeadLight final : public CarComponent<CarHeadLight> {
public:
    void OnComponentAttach() override;
    void OnComponentDetach() override;
};

}  // namespace game
