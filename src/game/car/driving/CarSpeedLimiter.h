#pragma once

#include "game/car/CarComponent.h"
#include "platform/engine/math/Vector3.h"

namespace game {

// Clamps the body's speed along the course to the current top speed every physics step; vertical speed is
// never touched.
class CarSpeedLimiter final : public CarComponent<CarSpeedLimiter> {
public:
    bool NeedFixedUpdate() const override { return true; }
    void OnEntityFixedUpdate(float elapseSeconds, float realElapseSeconds) override;

    platform::Vector3 CurrentVelocity() const { return currentVelocity; }
    float CurrentSpeed() const { return currentSpeed; }

private:
    platform::Vector3 currentVelocity;
    float currentSpeed = 0.0f;
};

}  // namespace game
