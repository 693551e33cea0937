#pragma once

#include "game/car/CarComponent.h"

namespace game {

// Ramps the car's current top speed towards the one its wheel size, the surfaces under it and a nitrogen boost
// allow. Level bonuses are fixed when it is attached.
class CarSpeedUpdater final : public CarComponent<CarSpeedUpdater> {
public:
    int Priority() const override { return EntityComponentPriority::CarSpeedUpdater; }
    void OnComponentAttach() override;
    void OnEntityUpdate(float elapseSeconds, float realElapseSeconds) override;

    float CurrentMaxSpeed() const { return currentMaxSpeed; }
    float MINScaleWheelMaxSpeed() const { return minScaleWheelMaxSpeed; }
    float MAXScaleWheelMaxSpeed() const { return maxScaleWheelMaxSpeed; }

private:
    float currentMaxSpeed = 0.0f;
    float minScaleWheelMaxSpeed = 0.0f;
    float maxScaleWheelMaxSpeed = 0.0f;
    int playerBoostLevel = 0;
};

}  // namespace game
