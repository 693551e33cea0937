/*
 * Computes one torque per frame and writes it to the wheels. Attach prepares the torque limits for
 * the smallest and largest wheel, with upgrades for the player; each update blends them by the
 * current wheel size, shapes them by speed and lets a running nitrogen boost replace the result.
 * It needs CarStableDetector and CarSpeedUpdater on the same car and throws without them.
 */
#include "game/car/driving/CarEngine.h"

#include <algorithm>
#include <stdexcept>

#include "game/car/CarEntity.h"
#include "game/car/CarSettings.h"
#include "game/car/detectors/CarStableDetector.h"
#include "game/car/driving/CarLevelBonus.h"
#include "game/car/driving/CarSpeedUpdater.h"
#include "game/car/effects/CarNitrogenEffect.h"
#include "game/car/wheels/CarWheelSizeControl.h"
#include "game/car/wheels/CarWheels.h"
#include "game/data/GameDataSystem.h"
#include "game/data/settings/CarSetting.h"
#include "game/data/tables/BoostTable.h"
#include "game/data/tables/LevelTable.h"
#include "platform/engine/math/Mathf.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/wheel/WheelCollider.h"

namespace game {

using platform::Mathf;

void CarEngine::OnComponentAttach() {
    EntityComponentBase::OnComponentAttach();
    const CarEntity& car = *OwnerEntityType();
    const auto& setting = CarSettings::For(car);
    // The limits restart from the settings on each attach, so upgrade bonuses never pile up. With
    // a base of 100, coefficients 10 and 5, a level difference of 2 and 3 upgrades, the limit is
    // 100 + 20 + 15 = 135.
    minScaleWheelMaxTorqueForce = setting.MINScaleWheelBaseMaxTorqueForce();
    maxScaleWheelMaxTorqueForce = setting.MAXScaleWheelBaseMaxTorqueForce();
    boostLevel = 0;
    if (!car.IsPlayer()) return;
    const CarLevelBonus bonus = CarLevelBonus::ForPlayerCar(car);
    const float d = static_cast<float>(bonus.engineLevelDiff), u = static_cast<float>(bonus.engineUpgradeCount);
    minScaleWheelMaxTorqueForce += setting.MINScaleWheelTorqueForceIncreaseCoffForLevelDiff() * d +
                                   setting.MINScaleWheelTorqueForceIncreaseCoffForLevelUpgradeCount() * u;
    maxScaleWheelMaxTorqueForce += setting.MAXScaleWheelTorqueForceIncreaseCoffForLevelDiff() * d +
                                   setting.MAXScaleWheelTorqueForceIncreaseCoffForUpgradeCount() * u;
    boostLevel = bonus.boostLevel;
}

void CarEngine::OnEntityUpdate(float, float) {
    const CarEntity& car = *OwnerEntityType();
    const auto* detector = GetEntityComponent<CarStableDetector>(CarStableDetector::UniqueId());
    const auto* updater = GetEntityComponent<CarSpeedUpdater>(CarSpeedUpdater::UniqueId());
    if (!detector || !updater)
        throw std::runtime_error("CarEngine 需要车辆上同时有 CarStableDetector 和 CarSpeedUpdater");
    const auto& setting = CarSettings::For(car);
    const auto* size = GetEntityComponent<CarWheelSizeControl>(CarWheelSizeControl::UniqueId());
    // Without a size control the wheel counts as halfway between smallest and largest.
    const float w = size ? Mathf::Clamp01(size->CurrentWheelScaleNormalize()) : 0.5f;

    if (detector->IsStable()) {
        const float vz = car.Rigidbody()->Velocity().z;
        const float maxSpeed = updater->CurrentMaxSpeed();
        // At 15 of 30 m/s the ratio is 0.5. Rolling backwards counts as standing still, and a top
        // speed of zero reads the far end of the curve instead of dividing by zero.
        const float ratio = maxSpeed > 0.0f ? (vz >= 0.0f ? vz : 0.0f) / maxSpeed : 1.0f;
        const float k = setting.TorqueForceCurve().Evaluate(Mathf::Clamp01(ratio));
        // The cap also depends on wheel size. With k = 0.8, limits 500 and 700 and w = 0.5 the
        // torque is 480; caps of 400 and 500 then hold it to 450.
        currentTorqueForce =
            std::min(k * Mathf::LerpUnclamped(minScaleWheelMaxTorqueForce, maxScaleWheelMaxTorqueForce, w),
                     Mathf::LerpUnclamped(setting.MINScaleWheelTorqueForceMaxValue(),
                                          setting.MAXScaleWheelTorqueForceMaxValue(), w));
    } else {
        currentTorqueForce = 0.0f;
    }

    // The boost torque ignores wheel size, speed and stability, so it also replaces the zero set
    // for an unstable car.
    if (IsEntityContainComponent(CarNitrogenEffect::UniqueId())) {
        int boostId;
        if (car.IsPlayer()) {
            // A level beyond the table uses its last row: level 12 with 10 rows reads row 9.
            boostId = std::min(boostLevel, static_cast<int>(Table::BoostTable::valueList.size()) - 1);
        } else {
            GameDataSystem* data = GameDataSystem::Get();
            boostId = data ? Table::LevelTable::GetValueOrThrErr(data->Level()).BoostLevelBaseLine : 0;
        }
        currentTorqueForce = Table::BoostTable::GetValueOrThrErr(boostId).TorqueForceInNitrogen;
    }

    const CarWheels* wheels = car.Wheels();
    for (platform::WheelCollider* wheel : wheels->FrontPhysicsWheels()) {
        if (!wheel) continue;
        wheel->motorTorque = currentTorqueForce;
        // Releases any brake torque left on the wheel, so a component that brakes has to take the
        // engine off the car first.
        wheel->brakeTorque = 0.0f;
    }
    // Uses the current front wheel count, not IsStable, which stays true for a moment after
    // takeoff; the rear drive therefore stops at once when the front axle lifts, even during a
    // boost.
    const float rear = detector->GroundedFrontWheelCount() > 0
                           ? currentTorqueForce * setting.RearWheelTorqueForceRatioToFrontWheel()
                           : 0.0f;
    for (platform::WheelCollider* wheel : wheels->RearPhysicsWheels()) {
        if (!wheel) continue;
        wheel->motorTorque = rear;
        wheel->brakeTorque = 0.0f;
    }
}

}  // namespace game
