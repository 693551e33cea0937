#pragma once

#include "game/car/CarComponent.h"

namespace game {

// The whirr of the wheels resizing; it stops a moment after they settle.
class CarWheelSizeChangeAudioPlayer final : public CarComponent<CarWheelSizeChangeAudioPlayer> {
public:
    static constexpr int WheelResizeSoundId = 15;
    static constexpr float StopDelay = 0.2f;

    void OnComponentAttach() override;
    void OnComponentDetach() override;
    void OnEntityUpdate(float elapseSeconds, float realElapseSeconds) override;

    bool IsAudioPlaying() const { return isAudioPlaying; }

private:
    float prevWheelScale = 0.0f;
    bool isAudioPlaying = false;
    float timer = 0.0f;
};

}  // namespace game
