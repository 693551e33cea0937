/*
 * Answers questions about a car and changes its state on behalf of code that sees only the
 * interface. Driving is switched by attaching or removing components, and each call accepts a null
 * car.
 */
#include "game/car/CarCourseControl.h"

#include <memory>

#include "game/car/CarEntity.h"
#include "game/car/driving/CarBrake.h"
#include "game/car/driving/CarEngine.h"
#include "game/car/input/CarInputBase.h"

namespace game {

platform::Behaviour* CarCourseControl::AsBehaviour(CarEntity* car) const {
    return car;
}

platform::Transform* CarCourseControl::CarTransform(const CarEntity* car) const {
    return car ? car->transform() : nullptr;
}

platform::Rigidbody* CarCourseControl::Body(const CarEntity* car) const {
    return car ? car->Rigidbody() : nullptr;
}

void CarCourseControl::Place(CarEntity* car, platform::Vector3 position, platform::Quaternion rotation) const {
    if (car) car->InitPositionAndRotation(position, rotation);
}

bool CarCourseControl::IsDriven(const CarEntity* car) const {
    // A car counts as driven while an input component is attached to it, whether or not it has an
    // engine.
    return car && car->ContainComponent(CarInputBase::UniqueId());
}

bool CarCourseControl::SetEngine(CarEntity* car, bool on) const {
    // Asking for the state the car is already in returns false and touches nothing: with an engine
    // attached, on = true stops here and on = false removes it.
    if (!car || car->ContainComponent(CarEngine::UniqueId()) == on) return false;
    if (on)
        car->AddComponent(car->spareEngines.Take());
    else
        car->RemoveComponent(CarEngine::UniqueId());
    return true;
}

bool CarCourseControl::SetBrake(CarEntity* car, bool on) const {
    if (!car || car->ContainComponent(CarBrake::UniqueId()) == on) return false;
    if (on)
        car->AddComponent(car->spareBrakes.Take());
    else
        car->RemoveComponent(CarBrake::UniqueId());
    return true;
}

void CarCourseControl::Install() {
    // The static object lives until the program ends, so the registered pointer stays valid, and a
    // repeated Install registers the same one.
    static const CarCourseControl instance;
    ICarCourseControl::Set(&instance);
}

}  // namespace game
