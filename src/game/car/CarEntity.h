#pragma once

#include <vector>

#include "game/core/entity/GameEntityLogic.h"
#include "game/core/entity/SpareComponents.h"
#include "platform/assets/FieldSet.h"
#include "platform/engine/Object.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"

namespace platform {
class GameObject;
class Light;
class ParticleSystem;
class Rigidbody;
class Transform;
}  // namespace platform

namespace game {

class CarBrake;
class CarEngine;
class CarSuspensionBone;
class CarWheels;
class Driver;

// Logic of one car entity: the references of the car asset, its table id and whether the player drives it.
// What the car does while driving is done by the components attached to it.
class CarEntity final : public GameEntityLogic {
public:
    // The scene objects of one optional car part.
    struct PartsConfig {
        int partId = 0;
        std::vector<platform::ObjectRef<platform::GameObject>> partGameObjects;
        std::vector<platform::ObjectRef<platform::GameObject>> hidePartGameObjects;

        int PartId() const { return partId; }
        void ActivePart(bool isActive) const;

        static void Describe(platform::FieldSet<PartsConfig>& f);
    };

    CarWheels* Wheels() const { return wheels; }
    CarSuspensionBone* SuspensionBone() const { return suspensionBone; }
    platform::Rigidbody* Rigidbody() const { return rigidbody; }
    platform::Transform* NameBillboardMountPoint() const { return nameBillboardMountPoint; }
    platform::Transform* CarDeceleratorDetectorSizeHandler() const { return carDeceleratorDetectorSizeHandler; }
    const std::vector<platform::ObjectRef<platform::ParticleSystem>>& NitrogenFxs() const { return nitrogenFxs; }
    const std::vector<platform::ObjectRef<platform::ParticleSystem>>& SpeedLineFxs() const { return speedLineFxs; }
    platform::Light* HeadLight() const { return headLight; }
    bool IsPlayer() const { return isPlayer; }
    game::Driver* Driver() const { return driver; }
    const std::vector<PartsConfig>& PartsConfigs() const { return partsConfigs; }
    int CarId() const { return carId; }

    void SetCarId(int id) { carId = id; }
    void SetIsPlayer(bool value) { isPlayer = value; }
    void InitPositionAndRotation(platform::Vector3 position, platform::Quaternion rotation);

    void OnInit(void* userData) override;
    void OnShow(void* userData) override;
    void OnHide(bool isShutdown, void* userData) override;

    static void Describe(platform::FieldSet<CarEntity>& f);

    // The engine and brake the course switches off and on (a reset volume stranding the car), made with the car so
    // that switching mid-race allocates nothing. See CarCourseControl.
    SpareComponents<CarEngine> spareEngines;
    SpareComponents<CarBrake> spareBrakes;

private:
    platform::ObjectRef<CarWheels> wheels;
    platform::ObjectRef<CarSuspensionBone> suspensionBone;
    platform::ObjectRef<platform::Rigidbody> rigidbody;
    platform::ObjectRef<platform::Transform> nameBillboardMountPoint;
    platform::ObjectRef<platform::Transform> carDeceleratorDetectorSizeHandler;
    std::vector<platform::ObjectRef<platform::ParticleSystem>> nitrogenFxs;
    std::vector<platform::ObjectRef<platform::ParticleSystem>> speedLineFxs;
    platform::ObjectRef<platform::Light> headLight;
    bool isPlayer = true;
    platform::ObjectRef<game::Driver> driver;
    std::vector<PartsConfig> partsConfigs;
    int carId = -1;
};

}  // namespace game
