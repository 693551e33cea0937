/*
 * Loads the daily coin and diamond counts from an asset's JSON fields into the members that the
 * getters return.
 */
#include "game/data/settings/VipRewardSetting.h"

#include "game/data/settings/SettingFields.h"

namespace game::Setting {

void VipRewardSetting::Deserialize(const nlohmann::json& fields, const std::string& assetPath) {
    SettingFields f(fields, assetPath);
    f.Read("coinRewardCountEachDay", coinRewardCountEachDay);
    f.Read("diamondRewardCountEachDay", diamondRewardCountEachDay);
    f.Finish();
}

}  // namespace game::Setting
