/*
 * Loads the tuning shared by all cars from one asset's JSON fields. Deserialize hands each member
 * to a SettingFields reader under a key equal to the member's name, then closes with Finish. The
 * getters in the header read the same members, so a new setting needs a member with a default, a
 * getter and a Read here.
 */
#include "game/data/settings/CarCommonPropertySetting.h"

#include "game/data/settings/SettingFields.h"

namespace game::Setting {

void CarCommonPropertySetting::Deserialize(const nlohmann::json& fields, const std::string& assetPath) {
    SettingFields f(fields, assetPath);
    f.Read("initialWheelScale", initialWheelScale);
    f.Read("tireMinScale", tireMinScale);
    f.Read("tireMaxScale", tireMaxScale);
    f.Read("minWheelScaleSuspensionDistanceScale", minWheelScaleSuspensionDistanceScale);
    f.Read("maxWheelScaleSuspensionDistanceScale", maxWheelScaleSuspensionDistanceScale);
    f.Read("minWheelScaleSuspensionDampScale", minWheelScaleSuspensionDampScale);
    f.Read("maxWheelScaleSuspensionDampScale", maxWheelScaleSuspensionDampScale);
    f.Read("minWheelScaleSpringForceScale", minWheelScaleSpringForceScale);
    f.Read("maxWheelScaleSpringForceScale", maxWheelScaleSpringForceScale);
    f.Read("minScaleWheelSuppressMicroJumpForcePercent", minScaleWheelSuppressMicroJumpForcePercent);
    f.Read("maxScaleWheelSuppressMicroJumpForcePercent", maxScaleWheelSuppressMicroJumpForcePercent);
    f.Read("pitchLimitUpAngle", pitchLimitUpAngle);
    f.Read("pitchLimitDownAngle", pitchLimitDownAngle);
    f.Read("pitchStartAdjustPercent", pitchStartAdjustPercent);
    f.Read("rollLimitAngle", rollLimitAngle);
    f.Read("eachGroundedWheelProvideJumpSpeed", eachGroundedWheelProvideJumpSpeed);
    f.Read("jumpMaxUpSpeed", jumpMaxUpSpeed);
    // A curve, not a number; Read takes it through the same form of call as the floats and ints
    // around it.
    f.Read("jumpControlToSpeedCurve", jumpControlToSpeedCurve);
    f.Read("minValidJumpWheelScaleChangeDelta", minValidJumpWheelScaleChangeDelta);
    f.Read("maxScaleWaterSplashSpeed", maxScaleWaterSplashSpeed);
    f.Read("touchGroundFxCanPlayMinSpeed", touchGroundFxCanPlayMinSpeed);
    f.Read("speedLineFxShowMaxWheelScale", speedLineFxShowMaxWheelScale);
    f.Read("speedLineFxShowMinSpeed", speedLineFxShowMinSpeed);
    f.Read("speedLineFxMinParticleCount", speedLineFxMinParticleCount);
    f.Read("speedLineFxParticleCountIncreaseCoff", speedLineFxParticleCountIncreaseCoff);
    // This radius and the two torque multipliers below are marked reserved in the header but are
    // still read, so their keys stay part of the asset format.
    f.Read("nitrogenTankDetectRadius", nitrogenTankDetectRadius);
    f.Read("minScaleWheelNitrogenTorqueForceMultiplier", minScaleWheelNitrogenTorqueForceMultiplier);
    f.Read("maxScaleWheelNitrogenTorqueForceMultiplier", maxScaleWheelNitrogenTorqueForceMultiplier);
    f.Read("nitrogenSpeedUpDeltaMultiplier", nitrogenSpeedUpDeltaMultiplier);
    f.Read("brakeForceAtFinishPlatforms", brakeForceAtFinishPlatforms);
    f.Read("propertyBarMaxValue", propertyBarMaxValue);
    // Comes after the last Read, as in the other settings; put a new Read above it.
    f.Finish();
}

}  // namespace game::Setting
