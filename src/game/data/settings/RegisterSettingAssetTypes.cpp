/*
 * Ties type names to the C++ settings classes so that the asset loader can create the right
 * object. It adds thirteen entries to the platform's registry and keeps no state of its own. It
 * has to run before SettingUtility loads the settings assets, which are of these types.
 */
#include "game/data/settings/RegisterSettingAssetTypes.h"

#include "game/data/settings/AdvertisementSetting.h"
#include "game/data/settings/AiSetting.h"
#include "game/data/settings/CarCommonPropertySetting.h"
#include "game/data/settings/CarSetting.h"
#include "game/data/settings/GameSetting.h"
#include "game/data/settings/MapSetting.h"
#include "game/data/settings/MudSetting.h"
#include "game/data/settings/QualitySetting.h"
#include "game/data/settings/ReportSetting.h"
#include "game/data/settings/SoundSetting.h"
#include "game/data/settings/TutorialSetting.h"
#include "game/data/settings/VipRewardSetting.h"
#include "game/data/settings/WaterSetting.h"
#include "platform/assets/AssetTypeRegistry.h"

namespace game {

// A new settings class needs an entry here as well as a path and an index in SettingUtility.
void RegisterSettingAssetTypes() {
    using namespace Setting;
    // The string is the key under which the class is registered, so it must stay the same when the
    // C++ class is renamed.
    platform::RegisterAssetType<GameSetting>("GameSetting");
    platform::RegisterAssetType<CarCommonPropertySetting>("CarCommonPropertySetting");
    // One entry covers cars: there are no separate types for the PlayerCarSetting and AiCarSetting
    // assets that SettingUtility loads.
    platform::RegisterAssetType<CarSetting>("CarSetting");
    platform::RegisterAssetType<AiSetting>("AiSetting");
    platform::RegisterAssetType<WaterSetting>("WaterSetting");
    platform::RegisterAssetType<MudSetting>("MudSetting");
    platform::RegisterAssetType<TutorialSetting>("TutorialSetting");
    platform::RegisterAssetType<MapSetting>("MapSetting");
    platform::RegisterAssetType<QualitySetting>("QualitySetting");
    platform::RegisterAssetType<AdvertisementSetting>("AdvertisementSetting");
    platform::RegisterAssetType<ReportSetting>("ReportSetting");
    platform::RegisterAssetType<SoundSetting>("SoundSetting");
    platform::RegisterAssetType<VipRewardSetting>("VipRewardSetting");
}

}  // namespace game
