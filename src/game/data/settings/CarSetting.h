/*
 * Holds the speed and torque limits of one kind of car, given separately for the smallest and the
 * largest wheel scale. For each end there is a base value, a maximum value and two increase
 * coefficients, one for level difference and one for upgrade count. The class only stores them;
 * combining them is up to the code that calls the getters. Deserialize writes the members, and
 * until then the defaults below apply.
 */
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "platform/assets/ScriptableObject.h"
#include "platform/engine/math/AnimationCurve.h"

namespace game::Setting {

// Speed and torque tuning of a car (one asset for the player's car, one for computer-driven cars).
class CarSetting final : public platform::ScriptableObject {
public:
    float MINSpeed() const { return minSpeed; }
    float MINScaleWheelBaseMaxSpeed() const { return minScaleWheelBaseMaxSpeed; }
    float MINScaleWheelMaxSpeedMaxValue() const { return minScaleWheelMaxSpeedMaxValue; }
    float MINScaleWheelMaxSpeedIncreaseCoffForLevelDiff() const {
        return minScaleWheelMaxSpeedIncreaseCoffForLevelDiff;
    }
    float MINScaleWheelMaxSpeedIncreaseCoffForLevelUpgradeCount() const {
        return minScaleWheelMaxSpeedIncreaseCoffForLevelUpgradeCount;
    }
    float MAXScaleWheelBaseMaxSpeed() const { return maxScaleWheelBaseMaxSpeed; }
    float MAXScaleWheelMaxSpeedMaxValue() const { return maxScaleWheelMaxSpeedMaxValue; }
    float MAXScaleWheelMaxSpeedIncreaseCoffForLevelDiff() const {
        return maxScaleWheelMaxSpeedIncreaseCoffForLevelDiff;
    }
    float MAXScaleWheelMaxSpeedIncreaseCoffForLevelUpgradeCount() const {
        return maxScaleWheelMaxSpeedIncreaseCoffForLevelUpgradeCount;
    }
    float SpeedUpSpeedChangeDelta() const { return speedUpSpeedChangeDelta; }
    float OnGroundSpeedDownMaxSpeedChangeDelta() const { return onGroundSpeedDownMaxSpeedChangeDelta; }
    float InAirSpeedDownMaxSpeedChangePercent() const { return inAirSpeedDownMaxSpeedChangePercent; }
    float InAirSpeedCanDecreaseMinSpeed() const { return inAirSpeedCanDecreaseMinSpeed; }
    float MINScaleWheelBaseMaxTorqueForce() const { return minScaleWheelBaseMaxTorqueForce; }
    float MAXScaleWheelBaseMaxTorqueForce() const { return maxScaleWheelBaseMaxTorqueForce; }
    float MINScaleWheelTorqueForceMaxValue() const { return minScaleWheelTorqueForceMaxValue; }
    float MAXScaleWheelTorqueForceMaxValue() const { return maxScaleWheelTorqueForceMaxValue; }
    // Refers to the member itself, so the reference must not outlive this setting.
    const platform::AnimationCurve& TorqueForceCurve() const { return torqueForceCurve; }
    float RearWheelTorqueForceRatioToFrontWheel() const { return rearWheelTorqueForceRatioToFrontWheel; }
    float MINScaleWheelTorqueForceIncreaseCoffForLevelDiff() const {
        return minScaleWheelTorqueForceIncreaseCoffForLevelDiff;
    }
    float MINScaleWheelTorqueForceIncreaseCoffForLevelUpgradeCount() const {
        return minScaleWheelTorqueForceIncreaseCoffForLevelUpgradeCount;
    }
    float MAXScaleWheelTorqueForceIncreaseCoffForLevelDiff() const {
        return maxScaleWheelTorqueForceIncreaseCoffForLevelDiff;
    }
    // Named without Level before UpgradeCount, while the smallest wheel's getter above has it.
    float MAXScaleWheelTorqueForceIncreaseCoffForUpgradeCount() const {
        return maxScaleWheelTorqueForceIncreaseCoffForUpgradeCount;
    }

    void Deserialize(const nlohmann::json& fields, const std::string& assetPath) override;

private:
    float minSpeed = 1.0f;
    // By default the small wheel is the fast one: base 30 and maximum 50, against 20 and 40 for
    // the large wheel. Both leave 20 between base and maximum.
    float minScaleWheelBaseMaxSpeed = 30.0f;
    float minScaleWheelMaxSpeedMaxValue = 50.0f;
    // All eight increase coefficients, for speed and torque alike, default to 1.1, so any
    // difference in growth between the wheel ends comes from an asset.
    float minScaleWheelMaxSpeedIncreaseCoffForLevelDiff = 1.1f;
    float minScaleWheelMaxSpeedIncreaseCoffForLevelUpgradeCount = 1.1f;
    float maxScaleWheelBaseMaxSpeed = 20.0f;
    float maxScaleWheelMaxSpeedMaxValue = 40.0f;
    float maxScaleWheelMaxSpeedIncreaseCoffForLevelDiff = 1.1f;
    float maxScaleWheelMaxSpeedIncreaseCoffForLevelUpgradeCount = 1.1f;
    float speedUpSpeedChangeDelta = 5.0f;
    float onGroundSpeedDownMaxSpeedChangeDelta = 5.0f;
    float inAirSpeedDownMaxSpeedChangePercent = 0.5f;
    float inAirSpeedCanDecreaseMinSpeed = 5.0f;
    // Laid out like the speeds, but here both ends share the maximum of 20000, so only the bases
    // 6000 and 5000 differ by default.
    float minScaleWheelBaseMaxTorqueForce = 6000.0f;
    float maxScaleWheelBaseMaxTorqueForce = 5000.0f;
    float minScaleWheelTorqueForceMaxValue = 20000.0f;
    float maxScaleWheelTorqueForceMaxValue = 20000.0f;
    // Falls from 1 at standstill to 0 at top speed, so the drive fades out as the car nears its
    // limit; at half the top speed the factor is 0.5.
    platform::AnimationCurve torqueForceCurve =
        platform::AnimationCurve::EaseInOut(0, 1, 1, 0);  // torque factor by forward speed / top speed
    float rearWheelTorqueForceRatioToFrontWheel = 0.5f;
    float minScaleWheelTorqueForceIncreaseCoffForLevelDiff = 1.1f;
    float minScaleWheelTorqueForceIncreaseCoffForLevelUpgradeCount = 1.1f;
    float maxScaleWheelTorqueForceIncreaseCoffForLevelDiff = 1.1f;
    float maxScaleWheelTorqueForceIncreaseCoffForUpgradeCount = 1.1f;
};

}  // namespace game::Setting
