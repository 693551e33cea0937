#pragma once

#include "game/car/CarComponent.h"

namespace game {

// Sets the wheels' motor torque each frame from the wheel size and how close the car is to its top speed; the
// rear axle drives only while a front wheel touches the ground.
class CarEngine final : public CarComponent<CarEngine> {
public:
    void OnComponentAttach() override;
    void OnEntityUpdate(float elapseSeconds, float realElapseSeconds) override;

    float CurrentTorqueForce() const { return currentTorqueForce; }
    float MINScaleWheelMaxTorqueForce() const { return minScaleWheelMaxTorqueForce; }
    float MAXScaleWheelMaxTorqueForce() const { return maxScaleWheelMaxTorqueForce; }

private:
    float currentTorqueForce = 0.0f;
    float minScaleWheelMaxTorqueForce = 0.0f;
    float maxScaleWheelMaxTorqueForce = 0.0f;
    int boostLevel = 0;
};

}  // namespace game
