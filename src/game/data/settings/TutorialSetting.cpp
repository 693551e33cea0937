/*
 * Fills the tutorial thresholds from an asset's JSON fields. Ranges go through ReadRange, which
 * opens a nested object, while plain numbers are read straight into their members.
 */
#include "game/data/settings/TutorialSetting.h"

#include "game/data/settings/SettingFields.h"

namespace game::Setting {

namespace {

// {"min": 0.1, "max": 0.2}
void ReadRange(SettingFields& f, const char* name, Number::RangeFloat& range) {
    // The lambda works on a reader for the nested object, so "min" and "max" are looked up inside
    // it and not among the asset's top-level keys.
    f.ReadObject(name, [&](SettingFields& r) {
        r.Read("min", range.min);
        r.Read("max", range.max);
    });
}

}  // namespace

void TutorialSetting::Deserialize(const nlohmann::json& fields, const std::string& assetPath) {
    SettingFields f(fields, assetPath);
    ReadRange(f, "swipeUpHintShowRangeInLevel", swipeUpHintShowRangeInLevel);
    f.Read("swipeUpHintGamePauseRequiresMaxWheelNormalizeSize", swipeUpHintGamePauseRequiresMaxWheelNormalizeSize);
    ReadRange(f, "swipeDownHintShowRangeInLevel", swipeDownHintShowRangeInLevel);
    f.Read("swipeDownHIntGamePauseRequiresMinWheelNormalizeSize", swipeDownHIntGamePauseRequiresMinWheelNormalizeSize);
    f.Read("jumpHintShowProgressInFinishRoad", jumpHintShowProgressInFinishRoad);
    f.Read("jumpHintCompleteRequiresMinPlayerScreenSwipeRatio", jumpHintCompleteRequiresMinPlayerScreenSwipeRatio);
    ReadRange(f, "wheelScaleToSpeedHintShowProgressInLevel", wheelScaleToSpeedHintShowProgressInLevel);
    f.Read("secondLevelSwipeDownHintMaxWheelNormalizeSize", secondLevelSwipeDownHintMaxWheelNormalizeSize);
    f.Read("guidePurchaseNewCarOrNewPartLevel", guidePurchaseNewCarOrNewPartLevel);
    f.Finish();
}

}  // namespace game::Setting
