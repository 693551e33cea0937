/*
 * Loads the fourteen settings assets and keeps each in its own typed pointer. AssetPaths fixes the
 * order, both loaders build a list of results in that order, and Store hands them out by index.
 * LoadSettingsAsync goes through tasks, while LoadAllFromAssetStore does the same work directly in
 * the calling thread. The pointers are shared state that is replaced only in Store, after a whole
 * list has been gathered.
 */
#include "game/data/settings/SettingUtility.h"

#include "game/core/utility/AssetPathUtility.h"
#include "game/core/utility/ResourceUtility.h"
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
#include "platform/assets/AssetStore.h"
#include "platform/tasks/WhenAll.h"

namespace game::Utility {

// The position of a path is its index in Store, so both lists must change together. Raise the
// array size when adding a path: too many entries do not compile, but too few compile and leave
// empty paths at the end.
const std::array<std::string_view, 14>& SettingUtility::AssetPaths() {
    static const std::array<std::string_view, 14> paths = {
        "Setting/GameSetting.asset",
        "Setting/CarCommonPropertySetting.asset",
        "Setting/PlayerCarSetting.asset",
        "Setting/AiCarSetting.asset",
        "Setting/AiSetting.asset",
        "Setting/WaterSetting.asset",
        "Setting/MudSetting.asset",
        "Setting/TutorialSetting.asset",
        "Setting/MapSetting.asset",
        "Setting/QualitySetting.asset",
        "Setting/AdvertisementSetting.asset",
        "Setting/ReportSetting.asset",
        "Setting/SoundSetting.asset",
        "Setting/VipRewardSetting.asset",
    };
    return paths;
}

namespace {

// Yields null when the list is too short, the asset did not load or it has another type. The old
// value is overwritten in each case, so a failed reload does not keep the previous setting, and
// nothing is logged here.
template <typename T>
void StoreAs(std::shared_ptr<T>& property, const std::vector<std::shared_ptr<platform::ScriptableObject>>& loaded,
             std::size_t index) {
    property = index < loaded.size() ? std::dynamic_pointer_cast<T>(loaded[index]) : nullptr;
}

}  // namespace

// Index 9, for example, is "Setting/QualitySetting.asset" and goes to qualitySetting. The cast in
// StoreAs exposes a mix-up as a null pointer only where the two types differ.
void SettingUtility::Store(const std::vector<std::shared_ptr<platform::ScriptableObject>>& loaded) {
    StoreAs(gameSetting, loaded, 0);
    StoreAs(carCommonPropertySetting, loaded, 1);
    StoreAs(playerCarSetting, loaded, 2);
    StoreAs(aiCarSetting, loaded, 3);
    StoreAs(aiSetting, loaded, 4);
    StoreAs(waterSetting, loaded, 5);
    StoreAs(mudSetting, loaded, 6);
    StoreAs(tutorialSetting, loaded, 7);
    StoreAs(mapSetting, loaded, 8);
    StoreAs(qualitySetting, loaded, 9);
    StoreAs(advertisementSetting, loaded, 10);
    StoreAs(reportSetting, loaded, 11);
    StoreAs(soundSetting, loaded, 12);
    StoreAs(vipRewardSetting, loaded, 13);
}

// Until this task has finished, the settings pointers hold their former values, so callers must
// await it before reading them.
platform::Task<> SettingUtility::LoadSettingsAsync() {
    std::vector<platform::Task<std::shared_ptr<platform::ScriptableObject>>> loads;
    loads.reserve(AssetPaths().size());
    for (auto path : AssetPaths())
        loads.push_back(ResourceUtility::LoadAssetAsync<platform::ScriptableObject>(std::string(path)));
    // Store depends on the results coming back in the order of the tasks, not in the order in
    // which they finish. If the wait throws, Store does not run and the pointers stay as they are.
    const auto loaded = co_await platform::WhenAll(std::move(loads));
    Store(loaded);
}

void SettingUtility::LoadAllFromAssetStore() {
    std::vector<std::shared_ptr<platform::ScriptableObject>> loaded;
    for (auto path : AssetPaths()) {
        // These paths are relative, so they are first turned into the form the asset store looks
        // up.
        auto asset = platform::AssetStore::Load(AssetPathUtility::GetCommonAssetPath(std::string(path)));
        // A failed cast still adds a null entry. Skipping it would move each later asset one index
        // forward, and Store would hand it to the wrong setting.
        loaded.push_back(std::dynamic_pointer_cast<platform::ScriptableObject>(asset));
    }
    Store(loaded);
}

}  // namespace game::Utility
