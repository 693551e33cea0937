/*
 * Loads the water reflection settings from an asset's JSON fields.
 */
#include "game/data/settings/WaterSetting.h"

#include "game/data/settings/SettingFields.h"

namespace game::Setting {

void WaterSetting::Deserialize(const nlohmann::json& fields, const std::string& assetPath) {
    SettingFields f(fields, assetPath);
    f.Read("downSample", downSample);
    f.Read("layerMask", layerMask);
    // The material is kept as a path string, hence ReadAssetPath instead of Read.
    f.ReadAssetPath("dualBlurMaterial", dualBlurMaterial);
    f.Read("blurBlitCount", blurBlitCount);
    f.Finish();
}

}  // namespace game::Setting
