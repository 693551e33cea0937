#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/core/Framework.h"
#include "game/data/settings/AdvertisementSetting.h"
#include "game/data/settings/AiSetting.h"
#include "game/data/settings/CarCommonPropertySetting.h"
#include "game/data/settings/CarSetting.h"
#include "game/data/settings/GameSetting.h"
#include "game/data/settings/MapSetting.h"
#include "game/data/settings/MudSetting.h"
#include "game/data/settings/QualitySetting.h"
#include "game/data/settings/RegisterSettingAssetTypes.h"
#include "game/data/settings/ReportSetting.h"
#include "game/data/settings/SettingFields.h"
#include "game/data/settings/SettingUtility.h"
#include "game/data/settings/SoundSetting.h"
#include "game/data/settings/TutorialSetting.h"
#include "game/data/settings/VipRewardSetting.h"
#include "game/data/settings/WaterSetting.h"
#include "game/startup/BuildPaths.h"
#include "platform/assets/AssetStore.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/framework/GameEntry.h"
#include "platform/framework/ResourceComponent.h"
#include "platform/runtime/Engine.h"
#include "platform/tasks/Task.h"

namespace game::Setting {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using Utility::SettingUtility;

template <typename T>
T FromFields(const char* json) {
    T setting;
    setting.Deserialize(nlohmann::json::parse(json), "Setting/Test.asset");
    return setting;
}

// Collects the warnings logged while it lives.
struct WarningCollector {
    std::vector<std::string> warnings;
    platform::Debug::Sink previous;
    WarningCollector() {
        previous = platform::Debug::SetSink([this](platform::LogType type, const std::string& message) {
            if (type == platform::LogType::Warning) warnings.push_back(message);
        });
    }
    ~WarningCollector() { platform::Debug::SetSink(previous); }
};

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterSettingAssetTypes();
        previousRoots = platform::AssetStore::Roots();
        UseRoot(game::SourceAssetsDir());
    }
    void TearDown() override {
        SettingUtility::ClearForTests();
        platform::AssetStore::Clear();
        platform::AssetStore::SetRoots(previousRoots);
        if (!copy.empty()) fs::remove_all(copy);
    }
    static void UseRoot(const fs::path& root) {
        platform::AssetStore::Clear();
        platform::AssetStore::SetRoots({{root, root / "Game"}});
    }
    // A copy of the game's settings assets to break.
    fs::path CopyOfTheAssets() {
        copy = fs::temp_directory_path() / ("rollout-settings-" + std::to_string(::getpid()));
        fs::remove_all(copy);
        fs::create_directories(copy / "Game" / "Setting");
        for (const auto& entry : fs::directory_iterator(fs::path(game::SourceAssetsDir()) / "Game" / "Setting")) {
            if (!entry.is_regular_file()) continue;  // the map resource sets' folder is not a settings asset
            fs::copy_file(entry.path(), copy / "Game" / "Setting" / entry.path().filename());
        }
        return copy / "Game" / "Setting";
    }

    std::vector<platform::AssetRoot> previousRoots;
    fs::path copy;
};

TEST_F(SettingsTest, AnAssetWithoutFieldsHoldsTheDefaults) {
    const auto game = FromFields<GameSetting>("{}");
    EXPECT_EQ(game.FinaleRaceDiamondRewardCounts(), (std::vector<int>{500, 300, 200, 100}));
    EXPECT_EQ(game.GarageAllowedEnterLevel(), 6);
    EXPECT_EQ(game.CanTryCarMinLevel(), 11);
    EXPECT_EQ(game.MINPushForceWhenCarUpgradeInGarage(), 1000.0f);
    EXPECT_EQ(game.MAXPushForceWhenCarUpgradeInGarage(), 2000.0f);
    EXPECT_EQ(game.NormalLevelFinishRoadId(), 1);
    const auto ai = FromFields<AiSetting>("{}");
    EXPECT_EQ(ai.AIDistanceZToPlayerChangeWhenRaceLose(), -5.0f);
    EXPECT_EQ(ai.AIDistanceZToPlayerMinValue(), -50.0f);
    EXPECT_EQ(ai.AIDistanceZToPlayerMaxValue(), 50.0f);
    const auto water = FromFields<WaterSetting>("{}");
    EXPECT_EQ(water.LayerMask(), (1 << 8) | (1 << 10));
    EXPECT_EQ(water.DualBlurMaterial(), "");
    const auto quality = FromFields<QualitySetting>("{}");
    ASSERT_EQ(quality.Configs().size(), 3u);
    EXPECT_EQ(quality.Configs()[1].TargetFrameRate(), 35);
    EXPECT_EQ(quality.Configs()[1].Resolution(), 720);
    EXPECT_FALSE(quality.Configs()[1].EnableHDR());
    EXPECT_FALSE(quality.Configs()[2].EnableWaterReflection());
    EXPECT_TRUE(quality.Configs()[2].EnableMudDeformEffect());
    EXPECT_EQ(quality.QualityDegradeCheckTimeThreshold(), 8.0f);
    const auto car = FromFields<CarSetting>("{}");
    EXPECT_EQ(car.MINScaleWheelBaseMaxSpeed(), 30.0f);
    EXPECT_EQ(car.TorqueForceCurve().Evaluate(0.0f), 1.0f);
    EXPECT_EQ(car.TorqueForceCurve().Evaluate(1.0f), 0.0f);
    const auto common = FromFields<CarCommonPropertySetting>("{}");
    EXPECT_EQ(common.PropertyBarMaxValue(), 500);
    EXPECT_EQ(common.JumpControlToSpeedCurve().Evaluate(1.0f), 1.0f);
    const auto tutorial = FromFields<TutorialSetting>("{}");
    EXPECT_EQ(tutorial.GuidePurchaseNewCarOrNewPartLevel(), 5);
    EXPECT_EQ(tutorial.WheelScaleToSpeedHintShowProgressInLevel().max, 0.6f);
    const auto ads = FromFields<AdvertisementSetting>("{}");
    EXPECT_EQ(ads.InterstitialAdCanPlayMinLevel(), 3);
    EXPECT_EQ(ads.InterstitialAdCoolDownSeconds(), 60.0f);
    EXPECT_TRUE(ads.SuccessRewardAdResetInterstitialAdCoolDown());
    EXPECT_EQ(FromFields<SoundSetting>("{}").GroundedAudioRequiresMinGroundedSpeed(), 5.0f);
}

TEST_F(SettingsTest, FieldsGivenOverrideOnlyThemselves) {
    const auto game = FromFields<GameSetting>(R"({"garageAllowedEnterLevel": 8, "screenDragSpeed": 7})");
    EXPECT_EQ(game.GarageAllowedEnterLevel(), 8);
    EXPECT_EQ(game.ScreenDragSpeed(), 7.0f);
    EXPECT_EQ(game.GarageEntranceButtonLevelShowInLevel(), 3);
    const auto quality = FromFields<QualitySetting>(R"({"configs": [{"targetFrameRate": 50}]})");
    ASSERT_EQ(quality.Configs().size(), 1u);
    EXPECT_EQ(quality.Configs()[0].TargetFrameRate(), 50);
    EXPECT_EQ(quality.Configs()[0].Resolution(), 1080);
    const auto car = FromFields<CarSetting>(
        R"({"torqueForceCurve": {"keys": [{"time": 0, "value": 0.5}, {"time": 2, "value": 0.5}]}})");
    EXPECT_EQ(car.TorqueForceCurve().Evaluate(1.0f), 0.5f);
    const auto mud = FromFields<MudSetting>(R"({"depthMaterial": "Material/MudDepth.mat", "protrudeMaterial": null})");
    EXPECT_EQ(mud.DepthMaterial(), "Material/MudDepth.mat");
    EXPECT_EQ(mud.ProtrudeMaterial(), "");
}

TEST_F(SettingsTest, WrongTypesAreErrorsNamingTheAssetAndTheField) {
    const std::vector<std::pair<std::function<void()>, std::string>> cases = {
        {[] { FromFields<GameSetting>(R"({"screenDragSpeed": "fast"})"); },
         "Setting/Test.asset: field \"screenDragSpeed\" must be a number, not string"},
        {[] { FromFields<GameSetting>(R"({"garageAllowedEnterLevel": 6.5})"); },
         "Setting/Test.asset: field \"garageAllowedEnterLevel\" must be a whole number, not a fractional number"},
        {[] { FromFields<GameSetting>(R"({"garageAllowedEnterLevel": 3000000000})"); },
         "field \"garageAllowedEnterLevel\" must be a whole number in the int range"},
        {[] { FromFields<GameSetting>(R"({"finaleRaceDiamondRewardCounts": [500, "300"]})"); },
         "field \"finaleRaceDiamondRewardCounts\" must be an array of whole numbers, not string"},
        {[] { FromFields<AdvertisementSetting>(R"({"successRewardAdResetInterstitialAdCoolDown": 1})"); },
         "field \"successRewardAdResetInterstitialAdCoolDown\" must be true or false, not number"},
        {[] { FromFields<QualitySetting>(R"({"configs": [{}, {"enableHDR": "yes"}]})"); },
         "field \"configs[1].enableHDR\" must be true or false, not string"},
        {[] { FromFields<TutorialSetting>(R"({"swipeUpHintShowRangeInLevel": [0.1, 0.2]})"); },
         "field \"swipeUpHintShowRangeInLevel\" must be an object, not array"},
        {[] { FromFields<MapSetting>(R"({"mapResourceNames": "Canyon"})"); },
         "field \"mapResourceNames\" must be an array of strings, not string"},
        {[] { FromFields<WaterSetting>(R"({"dualBlurMaterial": 3})"); },
         "field \"dualBlurMaterial\" must be an asset path or null, not number"},
        {[] { FromFields<ReportSetting>(R"([1, 2])"); }, "Setting/Test.asset: \"fields\" must be an object, not array"},
    };
    for (const auto& [load, message] : cases) {
        try {
            load();
            ADD_FAILURE() << "no error for: " << message;
        } catch (const SettingFormatError& e) {
            EXPECT_THAT(e.what(), HasSubstr(message));
        }
    }
}

TEST_F(SettingsTest, UnknownFieldsAreIgnoredWithAWarning) {
    WarningCollector log;
    const auto sound = FromFields<SoundSetting>(R"({"groundedAudioRequiresMinGroundSpeed": 9})");
    EXPECT_EQ(sound.GroundedAudioRequiresMinGroundedSpeed(), 5.0f);
    EXPECT_EQ(log.warnings, (std::vector<std::string>{
                                "Setting/Test.asset: unknown field \"groundedAudioRequiresMinGroundSpeed\" ignored"}));
}

TEST_F(SettingsTest, TheGamesAssetsAllLoadCleanly) {
    WarningCollector log;
    SettingUtility::LoadAllFromAssetStore();
    EXPECT_TRUE(log.warnings.empty()) << log.warnings.front();
    ASSERT_NE(SettingUtility::GameSetting(), nullptr);
    ASSERT_NE(SettingUtility::CarCommonPropertySetting(), nullptr);
    ASSERT_NE(SettingUtility::PlayerCarSetting(), nullptr);
    ASSERT_NE(SettingUtility::AiCarSetting(), nullptr);
    EXPECT_NE(SettingUtility::PlayerCarSetting(), SettingUtility::AiCarSetting());
    ASSERT_NE(SettingUtility::AiSetting(), nullptr);
    ASSERT_NE(SettingUtility::WaterSetting(), nullptr);
    ASSERT_NE(SettingUtility::MudSetting(), nullptr);
    ASSERT_NE(SettingUtility::TutorialSetting(), nullptr);
    ASSERT_NE(SettingUtility::MapSetting(), nullptr);
    ASSERT_NE(SettingUtility::QualitySetting(), nullptr);
    ASSERT_NE(SettingUtility::AdvertisementSetting(), nullptr);
    ASSERT_NE(SettingUtility::ReportSetting(), nullptr);
    ASSERT_NE(SettingUtility::SoundSetting(), nullptr);
    ASSERT_NE(SettingUtility::VipRewardSetting(), nullptr);

    const auto& game = *SettingUtility::GameSetting();
    // The three finish segments are distinct templates (see assets-src/README.md).
    EXPECT_EQ(game.NormalLevelFinishRoadId(), 91);
    EXPECT_EQ(game.FinaleLevelFinishRoadId(), 92);
    EXPECT_EQ(game.TimeAttackLevelFinishRoadId(), 93);
    EXPECT_FALSE(SettingUtility::MapSetting()->MapResourceNames().empty());
    EXPECT_GT(SettingUtility::VipRewardSetting()->CoinRewardCountEachDay(), 0);
    EXPECT_GT(SettingUtility::VipRewardSetting()->DiamondRewardCountEachDay(), 0);
    EXPECT_EQ(SettingUtility::AdvertisementSetting()->RewardKey(), "android-rewarded");
}

TEST_F(SettingsTest, AnAssetOfAnotherClassLeavesItsPropertyNull) {
    const fs::path settings = CopyOfTheAssets();
    std::ofstream(settings / "MapSetting.asset", std::ios::trunc) << R"({"type": "SoundSetting"})";
    UseRoot(copy);
    SettingUtility::LoadAllFromAssetStore();
    EXPECT_EQ(SettingUtility::MapSetting(), nullptr);
    EXPECT_NE(SettingUtility::SoundSetting(), nullptr);
    EXPECT_NE(SettingUtility::GameSetting(), nullptr);
}

// Loads through the framework's resource component, as start-up does.
class SettingsLoadTest : public SettingsTest {
protected:
    void SetUp() override {
        SettingsTest::SetUp();
        platform::GameObject* root = platform::GameObject::Create("GameFramework");
        root->AddComponent<platform::GameEntry>();
        resources = root->AddComponent<platform::ResourceComponent>();
        platform::GameObject::Create("Framework")->AddComponent<Framework>();
        engine.RunFrame();
        ASSERT_EQ(Framework::ResourceComponent(), resources);
    }
    // Runs frames until the task ends; rethrows its error.
    void RunToEnd(platform::Task<>& task) {
        for (int i = 0; i < 100 && !task.IsCompleted(); ++i)
            engine.RunFrame();
        ASSERT_TRUE(task.IsCompleted());
        task.GetResult();
    }
    platform::Engine engine;
    platform::ResourceComponent* resources = nullptr;
};

TEST_F(SettingsLoadTest, LoadsEveryAssetInParallelAndStoresThemByPosition) {
    resources->SetLatencyFrames(3);
    auto task = SettingUtility::LoadSettingsAsync();
    engine.RunFrames(2);
    EXPECT_FALSE(task.IsCompleted());
    EXPECT_EQ(SettingUtility::GameSetting(), nullptr) << "nothing is stored before every load is in";
    engine.RunFrames(3);
    ASSERT_TRUE(task.IsCompleted()) << "fourteen loads of 3 frames each, all at once";
    task.GetResult();
    EXPECT_NE(SettingUtility::GameSetting(), nullptr);
    EXPECT_NE(SettingUtility::VipRewardSetting(), nullptr);
    EXPECT_EQ(SettingUtility::PlayerCarSetting()->Name(), "PlayerCarSetting");
    EXPECT_EQ(SettingUtility::AiCarSetting()->Name(), "AiCarSetting");
}

TEST_F(SettingsLoadTest, AFailedLoadFailsTheTaskAndSetsNothing) {
    const fs::path settings = CopyOfTheAssets();
    std::ofstream(settings / "AiSetting.asset", std::ios::trunc) << R"({"type": "AiSetting", "fields": {)";
    fs::remove(settings / "SoundSetting.asset");
    UseRoot(copy);
    auto task = SettingUtility::LoadSettingsAsync();
    try {
        RunToEnd(task);
        ADD_FAILURE() << "a broken asset must fail the load";
    } catch (const std::exception& e) {
        EXPECT_THAT(e.what(), HasSubstr("Setting/AiSetting.asset"));
    }
    EXPECT_EQ(SettingUtility::GameSetting(), nullptr);
}

}  // namespace
}  // namespace game::Setting
