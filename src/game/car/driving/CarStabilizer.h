#pragma once

#include <array>

#include "game/car/CarComponent.h"
#include "platform/framework/GameEventArgs.h"

namespace game {

// Limits pitch and roll and damps the small hops of wheels leaving the road; a real jump pauses the damping.
class CarStabilizer final : public CarComponent<CarStabilizer> {
public:
    static constexpr float IgnoreSuppressAfterJump = 0.5f;

    bool NeedFixedUpdate() const override { return true; }
    void OnComponentAttach() override;
    void OnComponentDetach() override;
    void OnEntityFixedUpdate(float elapseSeconds, float realElapseSeconds) override;

    bool StopPitchClamp() const { return stopPitchClamp; }
    void SetStopPitchClamp(bool value) { stopPitchClamp = value; }

    void OnCarJumped(void* sender, const platform::GameEventArgs& e);

private:
    void ConstrainAngles(float dt);
    void SuppressMicroJumps(float dt);

    std::array<bool, 4> lastFrameWheelGroundedResult{};  // by wheel, in AllPhysicsWheels order
    float ignoreSuppressTimer = 0.0f;
    bool stopPitchClamp = false;
};

}  // namespace game
