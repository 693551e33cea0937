/*
 * Copies the game's tuning values from an asset's JSON into the members of GameSetting. Each step
 * hands SettingFields a JSON name and the member that receives the value, and the member's C++
 * type picks the overload that checks and converts it. The reader lives only for the length of the
 * call, and its closing Finish reports the names that no step asked for.
 */
#include "game/data/settings/GameSetting.h"

#include "game/data/settings/SettingFields.h"

namespace game::Setting {

// Values are written straight into the members as they are read, so an error thrown halfway leaves
// the earlier fields already changed and the later ones as they were. The quoted names belong to
// the asset format: renaming a member is free, but changing its string makes existing assets fall
// back to the default.
void GameSetting::Deserialize(const nlohmann::json& fields, const std::string& assetPath) {
    SettingFields f(fields, assetPath);
    f.Read("dragScreenHeightRatio", dragScreenHeightRatio);
    f.Read("screenDragSpeed", screenDragSpeed);
    // Whole-number members refuse a JSON value with a decimal point, so 1.0 here is an error while
    // 1 is read. Float members accept both forms.
    f.Read("normalLevelFinishRoadId", normalLevelFinishRoadId);
    f.Read("finaleLevelFinishRoadId", finaleLevelFinishRoadId);
    f.Read("timeAttackLevelFinishRoadId", timeAttackLevelFinishRoadId);
    f.Read("freeDiamondCountInGarage", freeDiamondCountInGarage);
    f.Read("finishScoreIncreaseStep", finishScoreIncreaseStep);
    f.Read("scoreIncreaseWithEachBonusLevel", scoreIncreaseWithEachBonusLevel);
    f.Read("failCarBrakeDelaySeconds", failCarBrakeDelaySeconds);
    // The JSON list replaces the default list as a whole: [400, 200] leaves two entries, not four.
    f.Read("finaleRaceDiamondRewardCounts", finaleRaceDiamondRewardCounts);
    f.Read("finaleRaceRewardAdDiamondMultiplier", finaleRaceRewardAdDiamondMultiplier);
    f.Read("garageEntranceButtonLevelShowInLevel", garageEntranceButtonLevelShowInLevel);
    f.Read("garageAllowedEnterLevel", garageAllowedEnterLevel);
    f.Read("appScoreFormOpenLevel", appScoreFormOpenLevel);
    f.Read("nitrogenShowDurationWhenCarUpgradeInGarage", nitrogenShowDurationWhenCarUpgradeInGarage);
    f.Read("minPushForceWhenCarUpgradeInGarage", minPushForceWhenCarUpgradeInGarage);
    f.Read("maxPushForceWhenCarUpgradeInGarage", maxPushForceWhenCarUpgradeInGarage);
    f.Read("playerMaxEngineDegradeLevel", playerMaxEngineDegradeLevel);
    f.Read("canTryCarMinLevel", canTryCarMinLevel);
    f.Read("timeAttackLevelTimerWarningStartSeconds", timeAttackLevelTimerWarningStartSeconds);
    f.Read("timeAttackFinishRoadInitialDiamondRewardCount", timeAttackFinishRoadInitialDiamondRewardCount);
    f.Read("timeAttackFinishRoadDiamondRewardIncreaseCount", timeAttackFinishRoadDiamondRewardIncreaseCount);
    f.Read("timeAttackLevelFailDiamondReward", timeAttackLevelFailDiamondReward);
    f.Read("timeAttackFinishRoadPushForce", timeAttackFinishRoadPushForce);
    f.Read("timeAttackFinishMinSpeed", timeAttackFinishMinSpeed);
    f.Read("timeAttackFinishCarSuppressForce", timeAttackFinishCarSuppressForce);
    f.Read("landingWaitTimeoutSeconds", landingWaitTimeoutSeconds);
    // Has to come after the last Read, because a field read later would be reported as unknown.
    f.Finish();
}

}  // namespace game::Setting
