#pragma once

#include "game/car/CarComponent.h"

namespace game {

// Locks the car into its lane: no sideways motion or yaw, never pitched past vertical in the air, and an
// overturned car rolls back to a slight tilt.
class CarPosConstrain final : public CarComponent<CarPosConstrain> {
public:
    int Priority() const override { return EntityComponentPriority::CarPosConstrain; }
    bool NeedFixedUpdate() const override { return true; }
    void OnComponentAttach() override;
    void OnEntityFixedUpdate(float elapseSeconds, float realElapseSeconds) override;

private:
    float fixedPosX = 0.0f;
};

}  // namespace game
