#pragma once

#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"

namespace platform {
class Behaviour;
class Rigidbody;
class Transform;
}  // namespace platform

namespace game {

class CarEntity;

// What course elements do to a car they only know by its entity pointer: the car side implements it and sets it
// when its types are registered.
class ICarCourseControl {
public:
    virtual ~ICarCourseControl() = default;

    // The car's entity as a scene component (for its transform and its lifetime), and its rigid body.
    virtual platform::Behaviour* AsBehaviour(CarEntity* car) const = 0;
    virtual platform::Transform* CarTransform(const CarEntity* car) const = 0;
    virtual platform::Rigidbody* Body(const CarEntity* car) const = 0;
    // Puts the car at the pose at rest.
    virtual void Place(CarEntity* car, platform::Vector3 position, platform::Quaternion rotation) const = 0;
    // Whether something drives the car (race flow takes the input away at the finish).
    virtual bool IsDriven(const CarEntity* car) const = 0;
    // Gives or takes the engine and the brake; true when that changed anything.
    virtual bool SetEngine(CarEntity* car, bool on) const = 0;
    virtual bool SetBrake(CarEntity* car, bool on) const = 0;

    // The car side's control, or null before its types are registered.
    static const ICarCourseControl* Current();
    static void Set(const ICarCourseControl* control);
};

}  // namespace game
