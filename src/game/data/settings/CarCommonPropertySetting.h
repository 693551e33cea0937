/*
 * Holds the tuning that all cars share, each value with a default that stands until Deserialize
 * replaces it. Numbers are handed out by value, the jump curve by reference. Many settings come as
 * a pair for the smallest and the largest wheel scale, and the min member of such a pair can hold
 * the larger number.
 */
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "platform/assets/ScriptableObject.h"
#include "platform/engine/math/AnimationCurve.h"

namespace game::Setting {

// Tuning shared by every car: wheel sizes, stabilisers, jump, effects, nitrogen and the garage bars.
class CarCommonPropertySetting final : public platform::ScriptableObject {
public:
    float InitialWheelScale() const { return initialWheelScale; }
    float TireMinScale() const { return tireMinScale; }
    float TireMaxScale() const { return tireMaxScale; }
    float MINWheelScaleSuspensionDistanceScale() const { return minWheelScaleSuspensionDistanceScale; }
    float MAXWheelScaleSuspensionDistanceScale() const { return maxWheelScaleSuspensionDistanceScale; }
    // MIN and MAX name the wheel scale, not the size of the result: by default this returns 1.5
    // and its MAX partner 1.0.
    float MINWheelScaleSuspensionDampScale() const { return minWheelScaleSuspensionDampScale; }
    float MAXWheelScaleSuspensionDampScale() const { return maxWheelScaleSuspensionDampScale; }
    float MINWheelScaleSpringForceScale() const { return minWheelScaleSpringForceScale; }
    float MAXWheelScaleSpringForceScale() const { return maxWheelScaleSpringForceScale; }
    float MINScaleWheelSuppressMicroJumpForcePercent() const { return minScaleWheelSuppressMicroJumpForcePercent; }
    float MAXScaleWheelSuppressMicroJumpForcePercent() const { return maxScaleWheelSuppressMicroJumpForcePercent; }
    float PitchLimitUpAngle() const { return pitchLimitUpAngle; }
    float PitchLimitDownAngle() const { return pitchLimitDownAngle; }
    float PitchStartAdjustPercent() const { return pitchStartAdjustPercent; }
    float RollLimitAngle() const { return rollLimitAngle; }
    float EachGroundedWheelProvideJumpSpeed() const { return eachGroundedWheelProvideJumpSpeed; }
    float JumpMaxUpSpeed() const { return jumpMaxUpSpeed; }
    // A reference into this object: it is valid only as long as the setting lives, and Deserialize
    // can change what it shows.
    const platform::AnimationCurve& JumpControlToSpeedCurve() const { return jumpControlToSpeedCurve; }
    float MINValidJumpWheelScaleChangeDelta() const { return minValidJumpWheelScaleChangeDelta; }
    float MAXScaleWaterSplashSpeed() const { return maxScaleWaterSplashSpeed; }
    float TouchGroundFxCanPlayMinSpeed() const { return touchGroundFxCanPlayMinSpeed; }
    float SpeedLineFxShowMaxWheelScale() const { return speedLineFxShowMaxWheelScale; }
    float SpeedLineFxShowMinSpeed() const { return speedLineFxShowMinSpeed; }
    int SpeedLineFxMinParticleCount() const { return speedLineFxMinParticleCount; }
    float SpeedLineFxParticleCountIncreaseCoff() const { return speedLineFxParticleCountIncreaseCoff; }
    float NitrogenTankDetectRadius() const { return nitrogenTankDetectRadius; }
    float MINScaleWheelNitrogenTorqueForceMultiplier() const { return minScaleWheelNitrogenTorqueForceMultiplier; }
    float MAXScaleWheelNitrogenTorqueForceMultiplier() const { return maxScaleWheelNitrogenTorqueForceMultiplier; }
    float NitrogenSpeedUpDeltaMultiplier() const { return nitrogenSpeedUpDeltaMultiplier; }
    float BrakeForceAtFinishPlatforms() const { return brakeForceAtFinishPlatforms; }
    int PropertyBarMaxValue() const { return propertyBarMaxValue; }

    void Deserialize(const nlohmann::json& fields, const std::string& assetPath) override;

private:
    // Lies within the default tire range of 0.4 to 1.4, near its small end; check it when either
    // tire scale changes.
    float initialWheelScale = 0.5f;
    float tireMinScale = 0.4f;
    float tireMaxScale = 1.4f;
    // These two defaults equal the tire scales, 0.4 and 1.4, but are separate values: changing the
    // tire range does not move them.
    float minWheelScaleSuspensionDistanceScale = 0.4f;
    float maxWheelScaleSuspensionDistanceScale = 1.4f;
    float minWheelScaleSuspensionDampScale = 1.5f;
    float maxWheelScaleSuspensionDampScale = 1.0f;
    // Both ends are equal, so by default the wheel scale makes no difference to this factor.
    float minWheelScaleSpringForceScale = 1.0f;
    float maxWheelScaleSpringForceScale = 1.0f;
    float minScaleWheelSuppressMicroJumpForcePercent = 0.2f;
    float maxScaleWheelSuppressMicroJumpForcePercent = 0.1f;
    float pitchLimitUpAngle = 90.0f;
    float pitchLimitDownAngle = 90.0f;
    float pitchStartAdjustPercent = 0.5f;
    float rollLimitAngle = 60.0f;
    float eachGroundedWheelProvideJumpSpeed = 1000.0f;
    float jumpMaxUpSpeed = 5.0f;
    // Starts at 0 for no growth and ends at 1 for a growth of 1. The default tire range is 1.4 -
    // 0.4 = 1.0 wide, so only a change from the smallest to the largest wheel within one frame
    // reaches the end.
    platform::AnimationCurve jumpControlToSpeedCurve =
        platform::AnimationCurve::EaseInOut(0, 0, 1, 1);  // jump factor by one frame's wheel-scale growth
    float minValidJumpWheelScaleChangeDelta = 0.1f;
    float maxScaleWaterSplashSpeed = 5.0f;
    float touchGroundFxCanPlayMinSpeed = 5.0f;
    // Equals the default tireMinScale, so at the defaults any wheel larger than the smallest is
    // above this limit.
    float speedLineFxShowMaxWheelScale = 0.4f;
    float speedLineFxShowMinSpeed = 25.0f;
    int speedLineFxMinParticleCount = 50;
    float speedLineFxParticleCountIncreaseCoff = 1.0f;
    float nitrogenTankDetectRadius = 2.0f;                    // reserved
    float minScaleWheelNitrogenTorqueForceMultiplier = 2.0f;  // reserved
    float maxScaleWheelNitrogenTorqueForceMultiplier = 1.0f;  // reserved
    float nitrogenSpeedUpDeltaMultiplier = 2.0f;
    float brakeForceAtFinishPlatforms = 1000.0f;
    // An int, so dividing another int by it drops the fraction: 250 / 500 is 0. Convert one side
    // to float to get a share.
    int propertyBarMaxValue = 500;
};

}  // namespace game::Setting
