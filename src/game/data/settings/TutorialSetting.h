/*
 * Keeps the limits that decide when tutorial hints show, pause the game or count as completed.
 * Each member starts with a default, and Deserialize replaces the values from an asset. Ranges are
 * handed out by const reference, plain numbers by value.
 */
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "game/core/utility/RangeFloat.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/engine/math/AnimationCurve.h"

namespace game::Setting {

// Thresholds of the level hints and the first-purchase guide. Progress values run from 0 to 1 along the race road
// (or the finish road); wheel sizes are normalised, 0 smallest, 1 largest.
class TutorialSetting final : public platform::ScriptableObject {
public:
    // The reference points into this object, so it must not be kept longer than the setting
    // itself.
    const Number::RangeFloat& SwipeUpHintShowRangeInLevel() const { return swipeUpHintShowRangeInLevel; }
    float SwipeUpHintGamePauseRequiresMaxWheelNormalizeSize() const {
        return swipeUpHintGamePauseRequiresMaxWheelNormalizeSize;
    }
    const Number::RangeFloat& SwipeDownHintShowRangeInLevel() const { return swipeDownHintShowRangeInLevel; }
    float SwipeDownHIntGamePauseRequiresMinWheelNormalizeSize() const {
        return swipeDownHIntGamePauseRequiresMinWheelNormalizeSize;
    }
    float JumpHintShowProgressInFinishRoad() const { return jumpHintShowProgressInFinishRoad; }
    float JumpHintCompleteRequiresMinPlayerScreenSwipeRatio() const {
        return jumpHintCompleteRequiresMinPlayerScreenSwipeRatio;
    }
    const Number::RangeFloat& WheelScaleToSpeedHintShowProgressInLevel() const {
        return wheelScaleToSpeedHintShowProgressInLevel;
    }
    float SecondLevelSwipeDownHintMaxWheelNormalizeSize() const {
        return secondLevelSwipeDownHintMaxWheelNormalizeSize;
    }
    int GuidePurchaseNewCarOrNewPartLevel() const { return guidePurchaseNewCarOrNewPartLevel; }

    void Deserialize(const nlohmann::json& fields, const std::string& assetPath) override;

private:
    // By default the window covers the second tenth of the race road, from 0.1 to 0.2.
    Number::RangeFloat swipeUpHintShowRangeInLevel{0.1f, 0.2f};
    float swipeUpHintGamePauseRequiresMaxWheelNormalizeSize = 0.5f;
    // The default starts at 0.3, after the swipe-up window has ended at 0.2, so the two hints do
    // not overlap.
    Number::RangeFloat swipeDownHintShowRangeInLevel{0.3f, 0.4f};
    float swipeDownHIntGamePauseRequiresMinWheelNormalizeSize = 0.5f;
    float jumpHintShowProgressInFinishRoad = 0.5f;
    float jumpHintCompleteRequiresMinPlayerScreenSwipeRatio = 0.3f;
    // These defaults share the stretch from 0.3 to 0.4 with the swipe-down window.
    Number::RangeFloat wheelScaleToSpeedHintShowProgressInLevel{0.3f, 0.6f};
    // On the normalised scale, 0.2 is the upper end of the smallest fifth of wheel sizes.
    float secondLevelSwipeDownHintMaxWheelNormalizeSize = 0.2f;
    int guidePurchaseNewCarOrNewPartLevel = 5;
};

}  // namespace game::Setting
