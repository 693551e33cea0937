#pragma once

#include "game/car/CarComponent.h"

namespace game {

// Counts the grounded front and rear wheels each physics step; the car is stable while a front wheel touched
// the ground within the last 0.3 s.
class CarStableDetector final : public CarComponent<CarStableDetector> {
public:
    static constexpr float MaxNoWheelGroundedTime = 0.3f;

    int Priority() const override { return EntityComponentPriority::CarStableDetector; }
    bool NeedFixedUpdate() const override { return true; }
    void OnEntityFixedUpdate(float elapseSeconds, float realElapseSeconds) override;

    bool IsStable() const { return isStable; }
    int GroundedFrontWheelCount() const { return groundedFrontWheelCount; }
    int GroundedRearWheelCount() const { return groundedRearWheelCount; }
    bool HaveWheelGrounded() const { return groundedFrontWheelCount > 0 || groundedRearWheelCount > 0; }

private:
    bool isStable = false;
    float unstableTimer = 0.0f;
    int groundedFrontWheelCount = 0;
    int groundedRearWheelCount = 0;
};

}  // namespace game
