#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/ScriptableObject.h"
#include "platform/tasks/Task.h"

namespace game::Setting {
class AdvertisementSetting;
class AiSetting;
class CarCommonPropertySetting;
class CarSetting;
class GameSetting;
class MapSetting;
class MudSetting;
class QualitySetting;
class ReportSetting;
class SoundSetting;
class TutorialSetting;
class VipRewardSetting;
class WaterSetting;
}  // namespace game::Setting

namespace game::Utility {

// The settings assets, loaded once at start-up and read by everyone for the rest of the run. Each property is
// null until loading has stored it, and stays null when its asset holds another class.
class SettingUtility {
public:
    static const Setting::GameSetting* GameSetting() { return gameSetting.get(); }
    static const Setting::CarCommonPropertySetting* CarCommonPropertySetting() {
        return carCommonPropertySetting.get();
    }
    static const Setting::CarSetting* PlayerCarSetting() { return playerCarSetting.get(); }
    static const Setting::CarSetting* AiCarSetting() { return aiCarSetting.get(); }
    static const Setting::AiSetting* AiSetting() { return aiSetting.get(); }
    static const Setting::WaterSetting* WaterSetting() { return waterSetting.get(); }
    static const Setting::MudSetting* MudSetting() { return mudSetting.get(); }
    static const Setting::TutorialSetting* TutorialSetting() { return tutorialSetting.get(); }
    static const Setting::MapSetting* MapSetting() { return mapSetting.get(); }
    static const Setting::QualitySetting* QualitySetting() { return qualitySetting.get(); }
    static const Setting::AdvertisementSetting* AdvertisementSetting() { return advertisementSetting.get(); }
    static const Setting::ReportSetting* ReportSetting() { return reportSetting.get(); }
    static const Setting::SoundSetting* SoundSetting() { return soundSetting.get(); }
    // The daily reward's coins and diamonds.
    static const Setting::VipRewardSetting* VipRewardSetting() { return vipRewardSetting.get(); }

    // The settings assets in load order, by asset path ("Setting/GameSetting.asset", ...).
    static const std::array<std::string_view, 14>& AssetPaths();

    // Stores loaded assets, matched to AssetPaths() by position; an asset of the wrong class leaves its property
    // null. Every property is written, so nothing from an earlier load survives.
    static void Store(const std::vector<std::shared_ptr<platform::ScriptableObject>>& loaded);

    // Starts every load at once through the resource loader, awaits them all and stores the results by position.
    // Fails with the first load's error; then no property is set.
    static platform::Task<> LoadSettingsAsync();

    // The same, synchronously from the asset store's roots (tests and tools that run no frames).
    static void LoadAllFromAssetStore();

    static void ClearForTests() { Store({}); }

private:
    static inline std::shared_ptr<Setting::GameSetting> gameSetting;
    static inline std::shared_ptr<Setting::CarCommonPropertySetting> carCommonPropertySetting;
    static inline std::shared_ptr<Setting::CarSetting> playerCarSetting;
    static inline std::shared_ptr<Setting::CarSetting> aiCarSetting;
    static inline std::shared_ptr<Setting::AiSetting> aiSetting;
    static inline std::shared_ptr<Setting::WaterSetting> waterSetting;
    static inline std::shared_ptr<Setting::MudSetting> mudSetting;
    static inline std::shared_ptr<Setting::TutorialSetting> tutorialSetting;
    static inline std::shared_ptr<Setting::MapSetting> mapSetting;
    static inline std::shared_ptr<Setting::QualitySetting> qualitySetting;
    static inline std::shared_ptr<Setting::AdvertisementSetting> advertisementSetting;
    static inline std::shared_ptr<Setting::ReportSetting> reportSetting;
    static inline std::shared_ptr<Setting::SoundSetting> soundSetting;
    static inline std::shared_ptr<Setting::VipRewardSetting> vipRewardSetting;
};

}  // namespace game::Utility
