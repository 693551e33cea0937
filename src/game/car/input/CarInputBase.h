#pragma once

#include "game/car/CarComponent.h"

namespace game {

// The one number that steers a car: the normalised wheel scale (0 smallest, 1 largest) and its change in the
// last frame. Every input reports this class's id, so a car has at most one.
class CarInputBase : public CarComponent<CarInputBase> {
public:
    void OnComponentAttach() override;

    float WheelScaleNormalized() const { return wheelScaleNormalized; }
    float WheelScaleDelta() const { return wheelScaleDelta; }

protected:
    float wheelScaleNormalized = 0.5f;
    float wheelScaleDelta = 0.0f;
};

}  // namespace game
