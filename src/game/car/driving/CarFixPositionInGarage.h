#pragma once

#include "game/car/CarComponent.h"
#include "platform/engine/math/Vector3.h"

namespace game {

// Keeps the garage car on its turntable: it may bounce on its suspension but not slide away.
class CarFixPositionInGarage final : public CarComponent<CarFixPositionInGarage> {
public:
    bool NeedFixedUpdate() const override { return true; }
    void OnComponentAttach() override;
    void OnEntityFixedUpdate(float elapseSeconds, float realElapseSeconds) override;

private:
    platform::Vector3 originPosition;
};

}  // namespace game
