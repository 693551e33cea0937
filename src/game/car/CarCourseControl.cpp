#include "game/car/CarCourseControl.h"

#include <memory>

#include "game/car/CarEntity.h"
#include "game/car/driving/CarBrake.h"
#include "game/car/driving/CarEngine.h"
#include "game/car/input/CarInputBase.h"

namespace game {

namespace {

// The car's spare as a component just made, when its entity has let go of it (detached and dropped); else a new
// one takes its place.
template <class T>
std::shared_ptr<T> Fresh(std::shared_ptr<T>& spare) {
    if (!spare || spare.use_count() > 1)
        spare = std::make_shared<T>();
    else
        *spare = T();
    return spare;
}

}  // namespace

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
    return car && car->ContainComponent(CarInputBase::UniqueId());
}

bool CarCourseControl::SetEngine(CarEntity* car, bool on) const {
    if (!car || car->ContainComponent(CarEngine::UniqueId()) == on) return false;
    if (on)
        car->AddComponent(Fresh(car->spareEngine));
    else
        car->RemoveComponent(CarEngine::UniqueId());
    return true;
}

bool CarCourseControl::SetBrake(CarEntity* car, bool on) const {
    if (!car || car->ContainComponent(CarBrake::UniqueId()) == on) return false;
    if (on)
        car->AddComponent(Fresh(car->spareBrake));
    else
        car->RemoveComponent(CarBrake::UniqueId());
    return true;
}

void CarCourseControl::Install() {
    static const CarCourseControl instance;
    ICarCourseControl::Set(&instance);
}

}  // namespace game
