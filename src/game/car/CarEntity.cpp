/*
 * Holds a car's asset references and carries it through being created, shown and hidden. OnInit
 * prepares what is needed once, OnShow clears leftover effects, and OnHide puts the body to sleep
 * and brakes the wheels for the next use. Each step runs the base class first and tells the
 * driver, if there is one, last.
 */
#include "game/car/CarEntity.h"

#include <limits>
#include <stdexcept>

#include "game/car/Driver.h"
#include "game/car/driving/CarBrake.h"
#include "game/car/driving/CarEngine.h"
#include "game/car/wheels/CarSuspensionBone.h"
#include "game/car/wheels/CarWheels.h"
#include "game/core/utility/ExtensionUtility.h"
#include "platform/assets/FieldDescription.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/wheel/WheelCollider.h"
#include "platform/render/Light.h"

namespace game {

// The car id and the player flag are not bound here; they keep their defaults, -1 and true, until
// the setters are called.
void CarEntity::Describe(platform::FieldSet<CarEntity>& f) {
    f.Field("wheels", &CarEntity::wheels)
        .Field("suspensionBone", &CarEntity::suspensionBone)
        .Field("rigidbody", &CarEntity::rigidbody)
        .Field("nameBillboardMountPoint", &CarEntity::nameBillboardMountPoint)
        .Field("carDeceleratorDetectorSizeHandler", &CarEntity::carDeceleratorDetectorSizeHandler)
        .Field("nitrogenFxs", &CarEntity::nitrogenFxs)
        .Field("speedLineFxs", &CarEntity::speedLineFxs)
        .Field("headLight", &CarEntity::headLight)
        .Field("driver", &CarEntity::driver)
        .Field("partsConfigs", &CarEntity::partsConfigs);
}

void CarEntity::PartsConfig::ActivePart(bool isActive) const {
    // The two lists always get opposite states: fitting a part shows its own objects and hides
    // those it replaces, and removing it does the reverse.
    Utility::ExtensionUtility::SetActive(partGameObjects, isActive);
    Utility::ExtensionUtility::SetActive(hidePartGameObjects, !isActive);
}

namespace {

// The effect and every particle system below it.
void DisablePlayOnAwakeBelow(const std::vector<platform::ObjectRef<platform::ParticleSystem>>& fxs) {
    std::vector<platform::ParticleSystem*> below;
    for (platform::ParticleSystem* fx : fxs) {
        if (!fx) continue;
        // One list is reused for all effects, so it is emptied first to hold just the current
        // effect's systems.
        below.clear();
        fx->gameObject()->GetComponentsInChildren<platform::ParticleSystem>(below, true);
        Utility::ExtensionUtility::DisablePlayOnAwake(below);
    }
}

}  // namespace

void CarEntity::OnInit(void* userData) {
    GameEntityLogic::OnInit(userData);
    // The spares must be ready before CarCourseControl takes one to switch the engine or brake
    // back on.
    spareEngines.Prepare();
    spareBrakes.Prepare();
    DisablePlayOnAwakeBelow(nitrogenFxs);
    if (headLight) {
        // The headlight starts switched off and without shadows. A light that is not a spot
        // throws, which ends the setup before the driver is told about the car.
        headLight->SetEnabled(false);
        headLight->shadows = platform::LightShadows::None;
        if (headLight->type != platform::LightType::Spot)
            throw std::runtime_error("车辆" + Name() + "设置的车头灯类型不是Spot");
    }
    if (driver) {
        // The driver is given its car before OnCarInit, so that call can already use it.
        driver->SetDriveCarEntity(this);
        driver->OnCarInit();
    }
}

void CarEntity::OnShow(void* userData) {
    GameEntityLogic::OnShow(userData);
    // Repeated on each show, ahead of the stop and clear, so the nitrogen effects start out silent
    // on a reused car as well.
    DisablePlayOnAwakeBelow(nitrogenFxs);
    Utility::ExtensionUtility::StopAndClear(nitrogenFxs);
    Utility::ExtensionUtility::StopAndClear(speedLineFxs);
    if (driver) driver->OnCarShow();
}

void CarEntity::OnHide(bool isShutdown, void* userData) {
    GameEntityLogic::OnHide(isShutdown, userData);
    if (rigidbody) rigidbody->Sleep();
    // A car shown again from the pool stands braked until an engine drives it.
    for (platform::WheelCollider* wheel : wheels->AllPhysicsWheels()) {
        if (!wheel) continue;
        // Drive torque is cleared along with the braking, so no torque from the last race is left
        // on the wheel.
        wheel->motorTorque = 0.0f;
        wheel->brakeTorque = std::numeric_limits<float>::max();
    }
    if (driver) driver->OnCarHide();
}

void CarEntity::InitPositionAndRotation(platform::Vector3 position, platform::Quaternion rotation) {
    CachedTransform()->SetPositionAndRotation(position, rotation);
}

}  // namespace game

namespace game {

void CarEntity::PartsConfig::Describe(platform::FieldSet<PartsConfig>& f) {
    f.Field("partId", &PartsConfig::partId)
        .Field("partGameObjects", &PartsConfig::partGameObjects)
        .Field("hidePartGameObjects", &PartsConfig::hidePartGameObjects);
}

}  // namespace game
