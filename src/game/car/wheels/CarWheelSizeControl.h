/*
 * Holds the current wheel multipliers between physics steps, so other code can read the values
 * last applied to the wheels.
 */
#pragma once

#include "game/car/CarComponent.h"

namespace game {

// Turns the input's wheel scale into wheel size, suspension travel, damping and spring force every physics step.
class CarWheelSizeControl final : public CarComponent<CarWheelSizeControl> {
public:
    bool NeedFixedUpdate() const override { return true; }
    void OnComponentAttach() override;
    void OnEntityFixedUpdate(float elapseSeconds, float realElapseSeconds) override;

    float CurrentWheelScale() const { return currentWheelScale; }
    // The input value before clamping, so it may lie outside 0 to 1.
    float CurrentWheelScaleNormalize() const { return currentWheelScaleNormalize; }
    float CurrentSuspensionDistanceScale() const { return currentSuspensionDistanceScale; }
    float CurrentSuspensionDampScale() const { return currentSuspensionDampScale; }
    float CurrentSpringMaxForceScale() const { return currentSpringMaxForceScale; }

private:
    // Factors of 1 leave the base wheel parameters unchanged until an input component supplies a
    // scale.
    float currentWheelScale = 1.0f;
    float currentWheelScaleNormalize = 0.5f;
    float currentSuspensionDistanceScale = 1.0f;
    float currentSuspensionDampScale = 1.0f;
    float currentSpringMaxForceScale = 1.0f;
};

}  // namespace game
