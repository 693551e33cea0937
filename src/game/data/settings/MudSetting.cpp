/*
 * Reads the six mud material paths from the asset's JSON, each independently of the others, and
 * then reports field names it does not know.
 */
#include "game/data/settings/MudSetting.h"

#include "game/data/settings/SettingFields.h"

namespace game::Setting {

void MudSetting::Deserialize(const nlohmann::json& fields, const std::string& assetPath) {
    SettingFields f(fields, assetPath);
    // ReadAssetPath rather than Read, because a material reference may be null in the JSON. Null
    // clears the path, where the plain string Read would throw.
    f.ReadAssetPath("depthMaterial", depthMaterial);
    f.ReadAssetPath("depthAdditiveMaterial", depthAdditiveMaterial);
    f.ReadAssetPath("protrudeMaterial", protrudeMaterial);
    f.ReadAssetPath("trackMaskMaterial", trackMaskMaterial);
    f.ReadAssetPath("trackMaskAdditiveMaterial", trackMaskAdditiveMaterial);
    f.ReadAssetPath("trackMaskProtrudeMaterial", trackMaskProtrudeMaterial);
    f.Finish();
}

}  // namespace game::Setting
