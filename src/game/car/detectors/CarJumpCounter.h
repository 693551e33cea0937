#pragma once

#include "game/car/CarComponent.h"
#include "platform/framework/GameEventArgs.h"

namespace game {

// Counts the car's jumps: a jump counts once the car is entirely in the air after it.
class CarJumpCounter final : public CarComponent<CarJumpCounter> {
public:
    void OnComponentAttach() override;
    void OnComponentDetach() override;
    void OnEntityUpdate(float elapseSeconds, float realElapseSeconds) override;

    int JumpCount() const { return jumpCount; }

    void OnCarJumped(void* sender, const platform::GameEventArgs& e);

private:
    bool isJumping = false;
    int jumpCount = 0;
};

}  // namespace game
