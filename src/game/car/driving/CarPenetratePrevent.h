#pragma once

#include "game/car/CarComponent.h"

namespace game {

// Lifts an axle that sank into the road by turning the body back over it.
class CarPenetratePrevent final : public CarComponent<CarPenetratePrevent> {
public:
    bool NeedFixedUpdate() const override { return true; }
    void OnEntityFixedUpdate(float elapseSeconds, float realElapseSeconds) override;
};

}  // namespace game
