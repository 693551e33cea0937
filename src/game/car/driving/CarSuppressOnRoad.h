#pragma once

#include "game/car/CarComponent.h"

namespace game {

// Holds the time-attack winner flat on the road under it while it climbs the finish.
class CarSuppressOnRoad final : public CarComponent<CarSuppressOnRoad> {
public:
    bool NeedFixedUpdate() const override { return true; }
    void OnEntityFixedUpdate(float elapseSeconds, float realElapseSeconds) override;
};

}  // namespace game
