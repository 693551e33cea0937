#pragma once

#include "game/car/CarComponent.h"

namespace game {

// Pushes the time-attack winner up the finish with its nitrogen flames on, never slower than the finish speed.
class CarBoostAtTimeAttackFinish final : public CarComponent<CarBoostAtTimeAttackFinish> {
public:
    bool NeedFixedUpdate() const override { return true; }
    void OnComponentAttach() override;
    void OnComponentDetach() override;
    void OnEntityFixedUpdate(float elapseSeconds, float realElapseSeconds) override;
};

}  // namespace game
