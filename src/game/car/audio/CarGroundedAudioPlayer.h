#pragma once

#include "game/car/CarComponent.h"

namespace game {

// The thump of a car landing fast enough after time in the air.
class CarGroundedAudioPlayer final : public CarComponent<CarGroundedAudioPlayer> {
public:
    static constexpr int LandingSoundId = 12;

    void OnComponentAttach() override;
    void OnEntityUpdate(float elapseSeconds, float realElapseSeconds) override;

    bool IsInAir() const { return isInAir; }

private:
    bool isInAir = false;
};

}  // namespace game
