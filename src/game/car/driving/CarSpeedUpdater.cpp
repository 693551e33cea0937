/*
 * Maintains the top speed that CarSpeedLimiter enforces. Attaching fixes one speed for the
 * smallest wheel scale and one for the largest; each frame then derives a target from the wheel
 * scale, the decelerators or nitrogen. The current value moves towards that target at a rate that
 * depends on the direction of change and on ground contact, so it does not jump.
 */
#include "game/car/driving/CarSpeedUpdater.h"

#include <algorithm>

#include "game/car/CarEntity.h"
#include "game/car/CarSettings.h"
#include "game/car/detectors/CarDeceleratorDetector.h"
#include "game/car/detectors/CarStableDetector.h"
#include "game/car/driving/CarLevelBonus.h"
#include "game/car/effects/CarNitrogenEffect.h"
#include "game/car/input/CarInputBase.h"
#include "game/course/road/ICarDecelerator.h"
#include "game/data/GameDataSystem.h"
#include "game/data/settings/CarCommonPropertySetting.h"
#include "game/data/settings/CarSetting.h"
#include "game/data/tables/BoostTable.h"
#include "game/data/tables/CarTable.h"
#include "game/data/tables/LevelTable.h"
#include "platform/engine/math/Mathf.h"
#include "platform/physics/Rigidbody.h"

namespace game {

using platform::Mathf;

void CarSpeedUpdater::OnComponentAttach() {
    EntityComponentBase::OnComponentAttach();
    const CarEntity& car = *OwnerEntityType();
    Table::CarTable::GetValueOrThrErr(car.CarId());
    const auto& setting = CarSettings::For(car);
    minScaleWheelMaxSpeed = setting.MINScaleWheelBaseMaxSpeed();
    maxScaleWheelMaxSpeed = setting.MAXScaleWheelBaseMaxSpeed();
    if (car.IsPlayer()) {
        const CarLevelBonus bonus = CarLevelBonus::ForPlayerCar(car);
        const float d = static_cast<float>(bonus.engineLevelDiff), u = static_cast<float>(bonus.engineUpgradeCount);
        // Level gains are added before the cap: base 50 plus 0.5 * 4 levels plus 0.2 * 5 upgrades
        // is 53, which a cap of 52 cuts to 52. A negative level difference lowers the speed. Cars
        // other than the player's keep the plain settings.
        minScaleWheelMaxSpeed =
            std::min(minScaleWheelMaxSpeed + setting.MINScaleWheelMaxSpeedIncreaseCoffForLevelDiff() * d +
                         setting.MINScaleWheelMaxSpeedIncreaseCoffForLevelUpgradeCount() * u,
                     setting.MINScaleWheelMaxSpeedMaxValue());
        maxScaleWheelMaxSpeed =
            std::min(maxScaleWheelMaxSpeed + setting.MAXScaleWheelMaxSpeedIncreaseCoffForLevelDiff() * d +
                         setting.MAXScaleWheelMaxSpeedIncreaseCoffForLevelUpgradeCount() * u,
                     setting.MAXScaleWheelMaxSpeedMaxValue());
        playerBoostLevel = bonus.boostLevel;
    }
    currentMaxSpeed = minScaleWheelMaxSpeed;
}

void CarSpeedUpdater::OnEntityUpdate(float elapseSeconds, float) {
    const CarEntity& car = *OwnerEntityType();
    const auto& setting = CarSettings::For(car);
    const float forwardSpeed = Mathf::Abs(car.Rigidbody()->Velocity().z);

    const auto* input = GetEntityComponent<CarInputBase>(CarInputBase::UniqueId());
    const float c = input ? Mathf::Clamp01(input->WheelScaleNormalized()) : 0.0f;
    // Without an input component the target is the current value, so the top speed holds unless
    // nitrogen sets another one.
    float target = input ? Mathf::LerpUnclamped(minScaleWheelMaxSpeed, maxScaleWheelMaxSpeed, c) : currentMaxSpeed;

    const auto* decelerators = GetEntityComponent<CarDeceleratorDetector>(CarDeceleratorDetector::UniqueId());
    // Overlapping decelerators add up: at c = 0.5, one that takes 10 to 20 subtracts 15 and two of
    // them subtract 30. Input is required because the target would otherwise start from the
    // current value, and the loss would compound frame after frame.
    if (decelerators && input)
        for (const ICarDecelerator* d : decelerators->CurrentDetectedCarDecelerator())
            if (d)
                target -= Mathf::LerpUnclamped(d->MINWheelSizeMaxSpeedDecrease(), d->MAXWheelSizeMaxSpeedDecrease(), c);

    const bool nitrogen = IsEntityContainComponent(CarNitrogenEffect::UniqueId());
    if (nitrogen) {
        // The player's boost level is not clamped where it is computed, so it is held to the last
        // table id here: with 5 rows, level 7 uses id 4. This relies on ids running from 0 without
        // gaps.
        int boostId;
        if (car.IsPlayer())
            boostId = std::min(playerBoostLevel, static_cast<int>(Table::BoostTable::valueList.size()) - 1);
        else if (GameDataSystem* data = GameDataSystem::Get())
            boostId = Table::LevelTable::GetValueOrThrErr(data->Level()).BoostLevelBaseLine;
        else
            boostId = 0;
        // Nitrogen replaces the target outright, so wheel scale and decelerators have no say while
        // it is active.
        target = Table::BoostTable::GetValueOrThrErr(boostId).MaxSpeedInNitrogen;
    }

    // The rate stays 0 for a car in the air below the minimum forward speed, which freezes its top
    // speed until it lands or the target rises. Faster cars in the air lose a share of the current
    // value per second.
    float rate = 0.0f;
    const auto* detector = GetEntityComponent<CarStableDetector>(CarStableDetector::UniqueId());
    if (target > currentMaxSpeed)
        rate = setting.SpeedUpSpeedChangeDelta() *
               (nitrogen ? CarSettings::Common().NitrogenSpeedUpDeltaMultiplier() : 1.0f);
    else if (detector && detector->HaveWheelGrounded())
        rate = setting.OnGroundSpeedDownMaxSpeedChangeDelta();
    else if (forwardSpeed >= setting.InAirSpeedCanDecreaseMinSpeed())
        rate = currentMaxSpeed * setting.InAirSpeedDownMaxSpeedChangePercent();
    currentMaxSpeed = Mathf::MoveTowards(currentMaxSpeed, std::max(target, setting.MINSpeed()), rate * elapseSeconds);
}

}  // namespace game
