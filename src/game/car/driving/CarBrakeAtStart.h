#pragma once

#include "game/car/CarComponent.h"
#include "platform/engine/math/Vector3.h"

namespace game {

// Holds the car on its start point, upright and facing the course, while it settles on its suspension.
class CarBrakeAtStart final : public CarComponent<CarBrakeAtStart> {
public:
    bool NeedFixedUpdate() const override { return true; }
    void OnComponentAttach() override;
    void OnEntityFixedUpdate(float elapseSeconds, float realElapseSeconds) override;

private:
    platform::Vector3 originPosition;
};

}  // namespace game
