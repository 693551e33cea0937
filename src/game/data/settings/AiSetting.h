/*
 * Holds the tuning values of computer-driven cars as plain floats with built-in defaults.
 * Deserialize is the one method that writes them; the getters return copies, so a caller sees new
 * values only by asking again.
 */
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "platform/assets/ScriptableObject.h"
#include "platform/engine/math/AnimationCurve.h"

namespace game::Setting {

// Tuning of the computer-driven cars.
class AiSetting final : public platform::ScriptableObject {
public:
    float ModerationAiBehaviourZDistanceToPreferOffset() const { return moderationAiBehaviourZDistanceToPreferOffset; }
    float DefaultWheelScaleChangeSpeed() const { return defaultWheelScaleChangeSpeed; }
    float WheelScaleChangeMinIntervalWhenFindBehaviourPoint() const {
        return wheelScaleChangeMinIntervalWhenFindBehaviourPoint;
    }
    float WheelScaleChangeMaxIntervalWhenFindBehaviourPoint() const {
        return wheelScaleChangeMaxIntervalWhenFindBehaviourPoint;
    }
    float WheelScaleChangeMinIntervalWhenNotFindBehaviourPoint() const {
        return wheelScaleChangeMinIntervalWhenNotFindBehaviourPoint;
    }
    float WheelScaleChangeMaxIntervalWhenNotFindBehaviourPoint() const {
        return wheelScaleChangeMaxIntervalWhenNotFindBehaviourPoint;
    }
    float AIDistanceZToPlayerChangeWhenRaceLose() const { return aiDistanceZToPlayerChangeWhenRaceLose; }
    // Lower end of the range to which SaveRules clamps a saved adjustment, with the getter below
    // as the upper end; a saved 0 is exempt.
    float AIDistanceZToPlayerMinValue() const { return aiDistanceZToPlayerMinValue; }
    float AIDistanceZToPlayerMaxValue() const { return aiDistanceZToPlayerMaxValue; }

    void Deserialize(const nlohmann::json& fields, const std::string& assetPath) override;

private:
    float moderationAiBehaviourZDistanceToPreferOffset = 0.0f;
    float defaultWheelScaleChangeSpeed = 0.2f;
    // Both pairs of interval defaults are 0.3 to 1.0, so the found and not-found cases differ only
    // once an asset sets them apart.
    float wheelScaleChangeMinIntervalWhenFindBehaviourPoint = 0.3f;
    float wheelScaleChangeMaxIntervalWhenFindBehaviourPoint = 1.0f;
    float wheelScaleChangeMinIntervalWhenNotFindBehaviourPoint = 0.3f;
    float wheelScaleChangeMaxIntervalWhenNotFindBehaviourPoint = 1.0f;
    // Negative, like the minimum below: ten steps of -5 span the way from 0 to -50.
    float aiDistanceZToPlayerChangeWhenRaceLose = -5.0f;
    float aiDistanceZToPlayerMinValue = -50.0f;
    float aiDistanceZToPlayerMaxValue = 50.0f;
};

}  // namespace game::Setting
