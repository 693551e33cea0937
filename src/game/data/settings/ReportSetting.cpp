/*
 * Reads the analytics keys, app id and tokens from the asset's JSON as plain strings, one field
 * per platform where they differ.
 */
#include "game/data/settings/ReportSetting.h"

#include "game/data/settings/SettingFields.h"

namespace game::Setting {

void ReportSetting::Deserialize(const nlohmann::json& fields, const std::string& assetPath) {
    SettingFields f(fields, assetPath);
    f.Read("attributionDevKeyIOS", attributionDevKeyIOS);
    f.Read("attributionDevKeyAndroid", attributionDevKeyAndroid);
    // The id must be quoted in the JSON even if it is all digits: 123 is a number and is refused,
    // "123" is read.
    f.Read("attributionIosAppId", attributionIosAppId);
    f.Read("secondAttributionAppTokenAndroid", secondAttributionAppTokenAndroid);
    f.Read("secondAttributionAppTokenIOS", secondAttributionAppTokenIOS);
    f.Finish();
}

}  // namespace game::Setting
