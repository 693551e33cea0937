#include "game/course/obstacles/ResetCarVolume.h"

#include <memory>
#include <stdexcept>

#include "game/car/CarBrake.h"
#include "game/car/CarColliderInfo.h"
#include "game/car/CarEngine.h"
#include "game/car/CarEntity.h"
#include "game/car/CarInputBase.h"
#include "game/race/GameLayer.h"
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
    currentDetectCar.Reset();
    delayTimer = 0.0f;
    removedEngine = addedBrake = false;
}

void ResetCarVolume::OnHide() {
    RoadElement::OnHide();
    // The race is over; the cars are hidden and rebuilt by their own show.
    currentDetectCar.Reset();
    removedEngine = addedBrake = false;
}

void ResetCarVolume::OnUpdate(float elapseSeconds) {
    RoadElement::OnUpdate(elapseSeconds);
    if (!volumeSizeHandler) return;
    const int count = platform::Physics::OverlapBoxNonAlloc(
        volumeSizeHandler->Position(), volumeSizeHandler->LossyScale() * 0.5f, cacheColliders,
        volumeSizeHandler->Rotation(), GameLayerMask::Car, platform::QueryTriggerInteraction::Collide);
    if (count == 0) {
        ReleaseCurrentCar();
        delayTimer = 0.0f;
        currentDetectCar.Reset();
        return;
    }
    platform::Collider* collider = cacheColliders[0];
    auto* info = collider->gameObject()->GetComponent<CarColliderInfo>();
    if (!info) throw std::runtime_error("车辆部件" + collider->gameObject()->Name() + "碰撞体没有配置CarColliderInfo");
    CarEntity* car = info->Owner();
    if (!car) return;
    if (car != currentDetectCar.Get()) {
        ReleaseCurrentCar();
        Strand(car);
        currentDetectCar = platform::ObjectRef<CarEntity>(car);
        delayTimer = 0.0f;
    }
    delayTimer += elapseSeconds;
    if (delayTimer < resetDelaySeconds) return;
    ResetCar(car);
    delayTimer = 0.0f;
    currentDetectCar.Reset();
    removedEngine = addedBrake = false;
}

void ResetCarVolume::ResetCar(CarEntity* carEntity) {
    if (!carEntity) return;
    platform::Transform* t = carEntity->transform();
    platform::Vector3 position = resetPoint ? resetPoint->Position() : t->Position();
    position.x = t->Position().x;
    carEntity->InitPositionAndRotation(position, platform::Quaternion::identity());
    if (platform::Rigidbody* body = carEntity->Rigidbody()) body->Sleep();
    // A car that race flow has stopped meanwhile (no input any more) stays stopped.
    if (!carEntity->ContainComponent(CarInputBase::UniqueId())) return;
    carEntity->RemoveComponent(CarBrake::UniqueId());
    if (!carEntity->ContainComponent(CarEngine::UniqueId())) carEntity->AddComponent(std::make_shared<CarEngine>());
}

void ResetCarVolume::Strand(CarEntity* car) {
    removedEngine = car->ContainComponent(CarEngine::UniqueId());
    if (removedEngine) car->RemoveComponent(CarEngine::UniqueId());
    addedBrake = !car->ContainComponent(CarBrake::UniqueId());
    if (addedBrake) car->AddComponent(std::make_shared<CarBrake>());
}

void ResetCarVolume::ReleaseCurrentCar() {
    CarEntity* car = currentDetectCar.Get();
    if (car && car->ContainComponent(CarInputBase::UniqueId())) {
        if (addedBrake) car->RemoveComponent(CarBrake::UniqueId());
        if (removedEngine && !car->ContainComponent(CarEngine::UniqueId()))
            car->AddComponent(std::make_shared<CarEngine>());
    }
    removedEngine = addedBrake = false;
}

}  // namespace game
