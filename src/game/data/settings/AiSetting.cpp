/*
 * Copies the computer-driven cars' tuning from an asset's JSON fields into the members, which the
 * header's getters then hand out.
 */
#include "game/data/settings/AiSetting.h"

#include "game/data/settings/SettingFields.h"

namespace game::Setting {

// assetPath goes only to the reader; no value is derived from it here.
void AiSetting::Deserialize(const nlohmann::json& fields, const std::string& assetPath) {
    SettingFields f(fields, assetPath);
    f.Read("moderationAiBehaviourZDistanceToPreferOffset", moderationAiBehaviourZDistanceToPreferOffset);
    f.Read("defaultWheelScaleChangeSpeed", defaultWheelScaleChangeSpeed);
    f.Read("wheelScaleChangeMinIntervalWhenFindBehaviourPoint", wheelScaleChangeMinIntervalWhenFindBehaviourPoint);
    f.Read("wheelScaleChangeMaxIntervalWhenFindBehaviourPoint", wheelScaleChangeMaxIntervalWhenFindBehaviourPoint);
    f.Read("wheelScaleChangeMinIntervalWhenNotFindBehaviourPoint",
           wheelScaleChangeMinIntervalWhenNotFindBehaviourPoint);
    f.Read("wheelScaleChangeMaxIntervalWhenNotFindBehaviourPoint",
           wheelScaleChangeMaxIntervalWhenNotFindBehaviourPoint);
    f.Read("aiDistanceZToPlayerChangeWhenRaceLose", aiDistanceZToPlayerChangeWhenRaceLose);
    // SaveRules::FromTables takes these two as the range for the saved distance adjustment; if the
    // minimum exceeds the maximum, Mend skips that check.
    f.Read("aiDistanceZToPlayerMinValue", aiDistanceZToPlayerMinValue);
    f.Read("aiDistanceZToPlayerMaxValue", aiDistanceZToPlayerMaxValue);
    f.Finish();
}

}  // namespace game::Setting
