#pragma once

#include "game/car/CarComponent.h"

namespace game {

// At the finish jump line the car stops being driven: on a finale it is braked to a stop, on every other race it
// coasts on with braking wheels towards the score platforms and the touch detector takes over.
class CarFinishJumpLineDetector final : public CarComponent<CarFinishJumpLineDetector> {
public:
    bool NeedFixedUpdate() const override { return true; }
    void OnEntityFixedUpdate(float elapseSeconds, float realElapseSeconds) override;
};

}  // namespace game
