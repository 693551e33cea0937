#pragma once

#include "game/car/CarComponent.h"

namespace game {

// The short nitrogen flare and hop that celebrate an upgrade; removes itself when done.
class CarUpgradeEffect final : public CarComponent<CarUpgradeEffect> {
public:
    void OnComponentDetach() override;
    void OnEntityUpdate(float elapseSeconds, float realElapseSeconds) override;
    void PlayEffect();
    // Plays the effect on `car`, giving it the component first when it has none.
    static void PlayOn(CarEntity& car);

private:
    float nitrogenTimer = 0.0f;
};

}  // namespace game
