#pragma once

#include <array>

#include "game/course/road/RoadElement.h"
#include "platform/engine/Object.h"

namespace platform {
class Behaviour;
class Collider;
class Transform;
}  // namespace platform

namespace game {

class CarEntity;
class ICarCourseControl;

// A volume where a car is stranded (the pit under a gap): a car that stays in it for the delay is put back on
// the road at the reset point, upright, with its engine. While in the volume the car is braked without an engine;
// a car that leaves early, or that another car replaces as the one the volume watches, gets both back at once.
class ResetCarVolume final : public RoadElement {
public:
    CarEntity* CurrentDetectCar() const;
    float DelayTimer() const { return delayTimer; }

    void OnShow() override;
    void OnHide() override;
    void OnUpdate(float elapseSeconds) override;
    void ResetCar(CarEntity* carEntity);

    static void Describe(platform::FieldSet<ResetCarVolume>& f);

private:
    // Takes the engine away and brakes, remembering what was changed.
    void Strand(CarEntity* car);
    // Undoes Strand for the watched car, if it is still there.
    void ReleaseCurrentCar();
    void ForgetCurrentCar();
    static const ICarCourseControl& Control();

    platform::Transform* volumeSizeHandler = nullptr;
    platform::Transform* resetPoint = nullptr;
    float resetDelaySeconds = 2.0f;
    float delayTimer = 0.0f;
    // The watched car, null once its entity is gone.
    platform::ObjectRef<CarEntity> currentDetectCar;
    bool removedEngine = false;
    bool addedBrake = false;
    static inline std::array<platform::Collider*, 1> cacheColliders{};
};

}  // namespace game
