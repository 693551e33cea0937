/*
 * Reads the list of quality levels and the time threshold from the asset's JSON. Deserialize lets
 * SettingFields walk the array and calls QualityConfig::Read once for each element.
 */
#include "game/data/settings/QualitySetting.h"

#include "game/data/settings/SettingFields.h"

namespace game::Setting {

// Does not call Finish itself, since ReadObjectList does so for the nested reader after this
// returns.
void QualitySetting::QualityConfig::Read(SettingFields& f) {
    f.Read("targetFrameRate", targetFrameRate);
    f.Read("resolution", resolution);
    f.Read("enableHDR", enableHDR);
    f.Read("enableShadow", enableShadow);
    f.Read("enableWaterReflection", enableWaterReflection);
    f.Read("enableMudDeformEffect", enableMudDeformEffect);
    f.Read("sideRoadHideGameObjectsIndices", sideRoadHideGameObjectsIndices);
}

void QualitySetting::Deserialize(const nlohmann::json& fields, const std::string& assetPath) {
    SettingFields f(fields, assetPath);
    // A list in the asset replaces all three built-in levels. Each element starts from the
    // QualityConfig member defaults, not from the built-in level at its position: a second element
    // {"resolution": 720} gets a frame rate of 45, not 35.
    f.ReadObjectList("configs", configs, [](SettingFields& element, QualityConfig& config) { config.Read(element); });
    f.Read("qualityDegradeCheckTimeThreshold", qualityDegradeCheckTimeThreshold);
    f.Finish();
}

}  // namespace game::Setting
