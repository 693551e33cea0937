/*
 * Fills the list of map resource names from the asset's JSON; a missing field leaves the list as
 * it was.
 */
#include "game/data/settings/MapSetting.h"

#include "game/data/settings/SettingFields.h"

namespace game::Setting {

// The order of the JSON array is kept, and an entry that is not a string rejects the whole asset.
void MapSetting::Deserialize(const nlohmann::json& fields, const std::string& assetPath) {
    SettingFields f(fields, assetPath);
    f.Read("mapResourceNames", mapResourceNames);
    f.Finish();
}

}  // namespace game::Setting
