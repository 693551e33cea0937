/*
 * Loads the speed and torque tuning of one kind of car from its asset's JSON fields. The same code
 * serves the player's asset and the one for computer-driven cars, so a key added here applies to
 * both. Deserialize reads straight into the members, whose header defaults are the values held
 * before it runs.
 */
#include "game/data/settings/CarSetting.h"

#include "game/data/settings/SettingFields.h"

namespace game::Setting {

void CarSetting::Deserialize(const nlohmann::json& fields, const std::string& assetPath) {
    SettingFields f(fields, assetPath);
    f.Read("minSpeed", minSpeed);
    // The same four speed settings are read twice, first for the smallest wheel scale, then for
    // the largest; a swapped member would still compile, since they are all floats.
    f.Read("minScaleWheelBaseMaxSpeed", minScaleWheelBaseMaxSpeed);
    f.Read("minScaleWheelMaxSpeedMaxValue", minScaleWheelMaxSpeedMaxValue);
    f.Read("minScaleWheelMaxSpeedIncreaseCoffForLevelDiff", minScaleWheelMaxSpeedIncreaseCoffForLevelDiff);
    f.Read("minScaleWheelMaxSpeedIncreaseCoffForLevelUpgradeCount",
           minScaleWheelMaxSpeedIncreaseCoffForLevelUpgradeCount);
    f.Read("maxScaleWheelBaseMaxSpeed", maxScaleWheelBaseMaxSpeed);
    f.Read("maxScaleWheelMaxSpeedMaxValue", maxScaleWheelMaxSpeedMaxValue);
    f.Read("maxScaleWheelMaxSpeedIncreaseCoffForLevelDiff", maxScaleWheelMaxSpeedIncreaseCoffForLevelDiff);
    f.Read("maxScaleWheelMaxSpeedIncreaseCoffForLevelUpgradeCount",
           maxScaleWheelMaxSpeedIncreaseCoffForLevelUpgradeCount);
    f.Read("speedUpSpeedChangeDelta", speedUpSpeedChangeDelta);
    f.Read("onGroundSpeedDownMaxSpeedChangeDelta", onGroundSpeedDownMaxSpeedChangeDelta);
    f.Read("inAirSpeedDownMaxSpeedChangePercent", inAirSpeedDownMaxSpeedChangePercent);
    f.Read("inAirSpeedCanDecreaseMinSpeed", inAirSpeedCanDecreaseMinSpeed);
    f.Read("minScaleWheelBaseMaxTorqueForce", minScaleWheelBaseMaxTorqueForce);
    f.Read("maxScaleWheelBaseMaxTorqueForce", maxScaleWheelBaseMaxTorqueForce);
    f.Read("minScaleWheelTorqueForceMaxValue", minScaleWheelTorqueForceMaxValue);
    f.Read("maxScaleWheelTorqueForceMaxValue", maxScaleWheelTorqueForceMaxValue);
    f.Read("torqueForceCurve", torqueForceCurve);
    f.Read("rearWheelTorqueForceRatioToFrontWheel", rearWheelTorqueForceRatioToFrontWheel);
    f.Read("minScaleWheelTorqueForceIncreaseCoffForLevelDiff", minScaleWheelTorqueForceIncreaseCoffForLevelDiff);
    f.Read("minScaleWheelTorqueForceIncreaseCoffForLevelUpgradeCount",
           minScaleWheelTorqueForceIncreaseCoffForLevelUpgradeCount);
    f.Read("maxScaleWheelTorqueForceIncreaseCoffForLevelDiff", maxScaleWheelTorqueForceIncreaseCoffForLevelDiff);
    // This key and member have no "Level" before UpgradeCount, unlike the three similar ones
    // above. The key is part of the asset format, so its spelling is not free to change.
    f.Read("maxScaleWheelTorqueForceIncreaseCoffForUpgradeCount", maxScaleWheelTorqueForceIncreaseCoffForUpgradeCount);
    f.Finish();
}

}  // namespace game::Setting
