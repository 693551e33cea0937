#pragma once

#include "game/car/CarComponent.h"

namespace game {

// The rush of air after the finish jump line; it lasts at least two seconds, until the car is down again.
class CarInAirAudioPlayer final : public CarComponent<CarInAirAudioPlayer> {
public:
    static constexpr int InAirSoundId = 16;
    static constexpr float MinPlaySeconds = 2.0f;

    void OnComponentAttach() override;
    void OnComponentDetach() override;
    void OnEntityUpdate(float elapseSeconds, float realElapseSeconds) override;

private:
    float timer = 0.0f;
};

}  // namespace game
