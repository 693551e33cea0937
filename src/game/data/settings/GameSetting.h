/*
 * Holds the tuning numbers of play as one flat, typed set of values. The member initialisers give
 * a complete set of defaults, Deserialize overwrites those that the asset's JSON names, and the
 * rest of the program reads the result through const getters. There are no setters, so Deserialize
 * is the one way to change a value after construction. Adding a value takes a member with a
 * default, a getter and a matching Read in Deserialize.
 */
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "platform/assets/ScriptableObject.h"
#include "platform/engine/math/AnimationCurve.h"

namespace game::Setting {

// Rules and rewards of play.
class GameSetting final : public platform::ScriptableObject {
public:
    float DragScreenHeightRatio() const { return dragScreenHeightRatio; }
    float ScreenDragSpeed() const { return screenDragSpeed; }
    int NormalLevelFinishRoadId() const { return normalLevelFinishRoadId; }
    int FinaleLevelFinishRoadId() const { return finaleLevelFinishRoadId; }
    int TimeAttackLevelFinishRoadId() const { return timeAttackLevelFinishRoadId; }
    int FreeDiamondCountInGarage() const { return freeDiamondCountInGarage; }
    int FinishScoreIncreaseStep() const { return finishScoreIncreaseStep; }
    int ScoreIncreaseWithEachBonusLevel() const { return scoreIncreaseWithEachBonusLevel; }
    float FailCarBrakeDelaySeconds() const { return failCarBrakeDelaySeconds; }
    // Returns a reference into this object, so it is valid only as long as the setting lives, and
    // a later Deserialize may replace the contents behind it.
    const std::vector<int>& FinaleRaceDiamondRewardCounts() const { return finaleRaceDiamondRewardCounts; }
    int FinaleRaceRewardAdDiamondMultiplier() const { return finaleRaceRewardAdDiamondMultiplier; }
    int GarageEntranceButtonLevelShowInLevel() const { return garageEntranceButtonLevelShowInLevel; }
    int GarageAllowedEnterLevel() const { return garageAllowedEnterLevel; }
    int AppScoreFormOpenLevel() const { return appScoreFormOpenLevel; }
    float NitrogenShowDurationWhenCarUpgradeInGarage() const { return nitrogenShowDurationWhenCarUpgradeInGarage; }
    // This and the maximum below are returned as stored. Nothing here orders the pair, so an asset
    // can hold a minimum above its maximum.
    float MINPushForceWhenCarUpgradeInGarage() const { return minPushForceWhenCarUpgradeInGarage; }
    float MAXPushForceWhenCarUpgradeInGarage() const { return maxPushForceWhenCarUpgradeInGarage; }
    int PlayerMaxEngineDegradeLevel() const { return playerMaxEngineDegradeLevel; }
    int CanTryCarMinLevel() const { return canTryCarMinLevel; }
    float TimeAttackLevelTimerWarningStartSeconds() const { return timeAttackLevelTimerWarningStartSeconds; }
    int TimeAttackFinishRoadInitialDiamondRewardCount() const { return timeAttackFinishRoadInitialDiamondRewardCount; }
    int TimeAttackFinishRoadDiamondRewardIncreaseCount() const {
        return timeAttackFinishRoadDiamondRewardIncreaseCount;
    }
    int TimeAttackLevelFailDiamondReward() const { return timeAttackLevelFailDiamondReward; }
    float TimeAttackFinishRoadPushForce() const { return timeAttackFinishRoadPushForce; }
    float TimeAttackFinishMinSpeed() const { return timeAttackFinishMinSpeed; }
    float TimeAttackFinishCarSuppressForce() const { return timeAttackFinishCarSuppressForce; }
    // How long a result waits for the player's car to come to rest on a platform before it pays anyway.
    float LandingWaitTimeoutSeconds() const { return landingWaitTimeoutSeconds; }

    // Checks JSON types and the int range but not the meaning of a value: a negative count or
    // duration is stored as it stands. Calling it again on the same object keeps the values of the
    // earlier call for fields the new JSON leaves out, not the defaults below.
    void Deserialize(const nlohmann::json& fields, const std::string& assetPath) override;

private:
    // The initialisers from here on are the values in force for any field missing from the asset.
    // An asset with no fields at all therefore still gives a usable object, with a ratio of 0.5
    // and a drag speed of 5.
    float dragScreenHeightRatio = 0.5f;
    float screenDragSpeed = 5.0f;
    int normalLevelFinishRoadId = 1;
    int finaleLevelFinishRoadId = 1;
    int timeAttackLevelFinishRoadId = 1;
    int freeDiamondCountInGarage = 300;
    int finishScoreIncreaseStep = 5;
    int scoreIncreaseWithEachBonusLevel = 5;
    float failCarBrakeDelaySeconds = 2.0f;
    // The index is the place minus one, so place 1 finds 500 at index 0 and place 4 finds 100 at
    // index 3. The length is not fixed: a list from the asset may be shorter or longer, so check
    // the size before indexing.
    std::vector<int> finaleRaceDiamondRewardCounts{500, 300, 200, 100};  // by finishing place 1 to 4
    int finaleRaceRewardAdDiamondMultiplier = 2;
    int garageEntranceButtonLevelShowInLevel = 3;
    int garageAllowedEnterLevel = 6;
    int appScoreFormOpenLevel = 4;
    float nitrogenShowDurationWhenCarUpgradeInGarage = 1.0f;
    // These two are read independently. An asset that sets only this one, say to 2500, keeps the
    // default maximum of 2000 and ends up with the pair reversed.
    float minPushForceWhenCarUpgradeInGarage = 1000.0f;
    float maxPushForceWhenCarUpgradeInGarage = 2000.0f;
    int playerMaxEngineDegradeLevel = 2;
    int canTryCarMinLevel = 11;
    float timeAttackLevelTimerWarningStartSeconds = 10.0f;
    int timeAttackFinishRoadInitialDiamondRewardCount = 10;
    int timeAttackFinishRoadDiamondRewardIncreaseCount = 5;
    int timeAttackLevelFailDiamondReward = 50;
    float timeAttackFinishRoadPushForce = 1000.0f;
    float timeAttackFinishMinSpeed = 20.0f;
    float timeAttackFinishCarSuppressForce = 2000.0f;
    float landingWaitTimeoutSeconds = 10.0f;
};

}  // namespace game::Setting
