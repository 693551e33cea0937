/*
 * Watches a box for a car, takes away its drive while it is inside, and puts it back on the road
 * after a delay. OnUpdate runs the sequence: detect, Strand, count, ResetCar. ReleaseCurrentCar is
 * the early way out, when the box empties or another car is detected. currentDetectCar,
 * removedEngine and addedBrake belong together: the flags describe what was done to that car. Car
 * changes go through the registered ICarCourseControl.
 */
#include "game/course/obstacles/ResetCarVolume.h"

#include <memory>
#include <stdexcept>

#include "game/core/GameLayer.h"
#include "game/core/entity/CarColliderInfo.h"
#include "game/core/entity/ICarCourseControl.h"
#include "platform/assets/FieldDescription.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

namespace game {

void ResetCarVolume::Describe(platform::FieldSet<ResetCarVolume>& f) {
    f.Base<RoadElement>()
        .Field("volumeSizeHandler", &ResetCarVolume::volumeSizeHandler)
        .Field("resetPoint", &ResetCarVolume::resetPoint)
        .Field("resetDelaySeconds", &ResetCarVolume::resetDelaySeconds);
}

void ResetCarVolume::OnShow() {
    RoadElement::OnShow();
    ForgetCurrentCar();
    delayTimer = 0.0f;
    removedEngine = addedBrake = false;
}

void ResetCarVolume::OnHide() {
    RoadElement::OnHide();
    // The race is over; the cars are hidden and rebuilt by their own show.
    ForgetCurrentCar();
    removedEngine = addedBrake = false;
}

void ResetCarVolume::OnUpdate(float elapseSeconds) {
    RoadElement::OnUpdate(elapseSeconds);
    if (!volumeSizeHandler) return;
    // The query takes half extents, so a handler scaled to (6, 2, 10) gives (3, 1, 5). The buffer
    // holds one collider, so one car is handled per update; it is shared by all volumes and its
    // content is good just for this call.
    const int count = platform::Physics::OverlapBoxNonAlloc(
        volumeSizeHandler->Position(), volumeSizeHandler->LossyScale() * 0.5f, cacheColliders,
        volumeSizeHandler->Rotation(), GameLayerMask::Car, platform::QueryTriggerInteraction::Collide);
    if (count == 0) {
        // The release reads currentDetectCar, so it has to come before the forget.
        ReleaseCurrentCar();
        delayTimer = 0.0f;
        ForgetCurrentCar();
        return;
    }
    platform::Collider* collider = cacheColliders[0];
    auto* info = collider->gameObject()->GetComponent<CarColliderInfo>();
    if (!info) throw std::runtime_error("车辆部件" + collider->gameObject()->Name() + "碰撞体没有配置CarColliderInfo");
    CarEntity* car = info->Owner();
    if (!car) return;
    // The previous car gets its drive back before Strand overwrites the flags that describe it.
    if (car != CurrentDetectCar()) {
        ReleaseCurrentCar();
        Strand(car);
        currentDetectCar = info->OwnerRef();
        delayTimer = 0.0f;
    }
    // The detecting update counts too: with a delay of 2 s and updates of 0.5 s, the car is reset
    // on the fourth.
    delayTimer += elapseSeconds;
    if (delayTimer < resetDelaySeconds) return;
    ResetCar(car);
    delayTimer = 0.0f;
    // ResetCar has dealt with engine and brake, so the flags are dropped without a release. If the
    // car is still inside at the next update, it counts as newly detected and waits the full delay
    // again.
    ForgetCurrentCar();
    removedEngine = addedBrake = false;
}

const ICarCourseControl& ResetCarVolume::Control() {
    const ICarCourseControl* control = ICarCourseControl::Current();
    if (!control) throw std::logic_error("ResetCarVolume: no car control registered");
    return *control;
}

CarEntity* ResetCarVolume::CurrentDetectCar() const {
    return currentDetectCar.Get();
}

void ResetCarVolume::ForgetCurrentCar() {
    currentDetectCar.Reset();
}

void ResetCarVolume::ResetCar(CarEntity* carEntity) {
    if (!carEntity) return;
    const ICarCourseControl& control = Control();
    platform::Transform* t = control.CarTransform(carEntity);
    platform::Vector3 position = resetPoint ? resetPoint->Position() : t->Position();
    // The car keeps its own x and takes y and z from the reset point: a car at x = 3 with a reset
    // point at (0, 5, 40) goes to (3, 5, 40). Without a reset point it is turned upright where it
    // is.
    position.x = t->Position().x;
    control.Place(carEntity, position, platform::Quaternion::identity());
    if (platform::Rigidbody* body = control.Body(carEntity)) body->Sleep();
    // A car that race flow has stopped meanwhile (no input any more) stays stopped.
    if (!control.IsDriven(carEntity)) return;
    control.SetBrake(carEntity, false);
    control.SetEngine(carEntity, true);
}

void ResetCarVolume::Strand(CarEntity* car) {
    const ICarCourseControl& control = Control();
    // The results are kept so that ReleaseCurrentCar undoes just what the control reported here.
    removedEngine = control.SetEngine(car, false);
    addedBrake = control.SetBrake(car, true);
}

void ResetCarVolume::ReleaseCurrentCar() {
    CarEntity* car = CurrentDetectCar();
    // A car that is gone or no longer driven is left as it is; the flags are cleared either way.
    if (car && Control().IsDriven(car)) {
        if (addedBrake) Control().SetBrake(car, false);
        if (removedEngine) Control().SetEngine(car, true);
    }
    removedEngine = addedBrake = false;
}

}  // namespace game
