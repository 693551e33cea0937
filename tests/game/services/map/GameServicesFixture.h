/*
 * Boots the game as far as its framework and supplies small tables and a list of settings for
 * tests of services that need real assets. A test fills the setting slots it needs, then calls
 * StartGameData, which stores the list and creates the progress record. Asset roots and the render
 * pipeline are global, so they are saved or reset around each test.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/core/Framework.h"
#include "game/core/systems/SystemBase.h"
#include "game/data/GameDataSystem.h"
#include "game/data/settings/AiSetting.h"
#include "game/data/settings/MapSetting.h"
#include "game/data/settings/QualitySetting.h"
#include "game/data/settings/SettingUtility.h"
#include "game/data/tables/CarTable.h"
#include "game/data/tables/LevelTable.h"
#include "game/data/tables/TableCodec.h"
#include "game/startup/BuildPaths.h"
#include "game/startup/GameTypes.h"
#include "platform/assets/AssetStore.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/GameEntry.h"
#include "platform/framework/ResourceComponent.h"
#include "platform/render/RenderPipeline.h"
#include "platform/runtime/Engine.h"
#include "support/GamePart.h"

namespace game::test {

// The game booted up to its framework (its own assets, project settings and framework scene), with small tables
// and the settings a test gives; a progress record in a temporary directory.
class GameServicesFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // Taken before the game part is created, so that teardown can bring back the roots as they
        // were before this test.
        previousRoots = platform::AssetStore::Roots();
        platform::RenderPipeline::ResetForTests();
        part = std::make_unique<test_support::GamePart>(
            std::string("services-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        engine = &part->Engine();

        Table::CarTable::Value car;
        car.Id = 1;
        car.DefaultWheelId = 1;
        // The row is encoded and parsed again, so the table is filled through its normal loading
        // path.
        Table::CarTable::Parse(Table::EncodeTable<Table::CarTable>({car}));
        // Levels 1 to 120 with all other fields at their defaults; the row at index 0 has Id 1.
        std::vector<Table::LevelTable::Value> levels(120);
        for (int i = 0; i < 120; ++i)
            levels[static_cast<std::size_t>(i)].Id = i + 1;
        Table::LevelTable::Parse(Table::EncodeTable<Table::LevelTable>(levels));
        // Settings are found by position: slot 4 holds the AI setting, 8 the map and 9 the quality
        // setting. Slots that no test fills stay null.
        settings.assign(14, nullptr);
        auto ai = std::make_shared<Setting::AiSetting>();
        ai->Deserialize(nlohmann::json::object(), "Setting/AiSetting.asset");
        settings[4] = ai;
    }
    void TearDown() override {
        // The game part goes first, while the pipeline and the asset roots it was running with are
        // still in place.
        part.reset();
        platform::RenderPipeline::ResetForTests();
        platform::AssetStore::SetRoots(previousRoots);
    }

    // Has to come before StartGameData, which is where the list of settings is handed over. An
    // empty list of names is accepted here and left for the map system to refuse.
    void UseMapNames(const std::vector<std::string>& names) {
        auto map = std::make_shared<Setting::MapSetting>();
        map->Deserialize(nlohmann::json{{"mapResourceNames", names}}, "Setting/MapSetting.asset");
        settings[8] = map;
    }
    // Takes the fields as JSON, so a test can give just the ones it cares about. Like the map
    // names, it must be set before StartGameData.
    void UseQualitySetting(const nlohmann::json& fields) {
        auto quality = std::make_shared<Setting::QualitySetting>();
        quality->Deserialize(fields, "Setting/QualitySetting.asset");
        settings[9] = quality;
    }
    // Stores the settings and starts the progress record.
    GameDataSystem& StartGameData() {
        // The settings are stored before the system is created, so they are already available
        // while it initialises.
        Utility::SettingUtility::Store(settings);
        gameData = SystemBase::Create<GameDataSystem>();
        return *gameData;
    }

    std::vector<platform::AssetRoot> previousRoots;
    std::unique_ptr<test_support::GamePart> part;
    // Points to the engine obtained from part, so it must not be used after part is reset.
    platform::Engine* engine = nullptr;
    std::vector<std::shared_ptr<platform::ScriptableObject>> settings;
    std::shared_ptr<GameDataSystem> gameData;
};

}  // namespace game::test
