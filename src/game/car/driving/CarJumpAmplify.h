#pragma once

#include "game/car/CarComponent.h"

namespace game {

// A quick growth of the wheels while they touch the ground throws the car up: detected each frame, applied in
// the next physics step.
class CarJumpAmplify final : public CarComponent<CarJumpAmplify> {
public:
    bool NeedFixedUpdate() const override { return true; }
    void OnEntityUpdate(float elapseSeconds, float realElapseSeconds) override;
    void OnEntityFixedUpdate(float elapseSeconds, float realElapseSeconds) override;

    float CurrentJumpSpeed() const { return currentJumpSpeed; }
    bool JumpSpeedUsed() const { return jumpSpeedUsed; }
    void OverrideJumpSpeed(float jumpSpeed);

private:
    float currentJumpSpeed = 0.0f;
    bool jumpSpeedUsed = false;
};

}  // namespace game
