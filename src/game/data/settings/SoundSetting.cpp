/*
 * Fills the one sound threshold from an asset's JSON fields, going through a SettingFields reader
 * that is finished afterwards.
 */
#include "game/data/settings/SoundSetting.h"

#include "game/data/settings/SettingFields.h"

namespace game::Setting {

void SoundSetting::Deserialize(const nlohmann::json& fields, const std::string& assetPath) {
    SettingFields f(fields, assetPath);
    f.Read("groundedAudioRequiresMinGroundedSpeed", groundedAudioRequiresMinGroundedSpeed);
    f.Finish();
}

}  // namespace game::Setting
