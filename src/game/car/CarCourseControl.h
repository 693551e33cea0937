/*
 * Declares a stateless adapter whose methods are all const, so one shared instance can serve every
 * car.
 */
#pragma once

#include "game/core/entity/ICarCourseControl.h"

namespace game {

// The car side of ICarCourseControl.
class CarCourseControl final : public ICarCourseControl {
public:
    platform::Behaviour* AsBehaviour(CarEntity* car) const override;
    platform::Transform* CarTransform(const CarEntity* car) const override;
    platform::Rigidbody* Body(const CarEntity* car) const override;
    void Place(CarEntity* car, platform::Vector3 position, platform::Quaternion rotation) const override;
    bool IsDriven(const CarEntity* car) const override;
    // True means the component was really attached or removed by this call; false means a null car
    // or no change. SetBrake follows the same rule.
    bool SetEngine(CarEntity* car, bool on) const override;
    bool SetBrake(CarEntity* car, bool on) const override;

    static void Install();
};

}  // namespace game
