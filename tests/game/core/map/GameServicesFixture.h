/*
 * Gives derived tests a running engine with the game's framework, then undoes the process-wide
 * changes it made to asset roots, settings and render state. SetUp redirects the data path and
 * asset roots, starts the engine, runs one frame, fills small car and level tables and prepares a
 * list of settings. A test may then put its own map or quality setting into that list before
 * calling StartGameData, which stores the list and creates the progress system. A setting added
 * after that call is not stored by it.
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

namespace game::test {

// A running engine with the framework, the system registry, a progress record in a temporary directory and the
// settings a test gives; the game's own assets as the asset store.
class GameServicesFixture : public ::testing::Test {
protected:
    void SetUp() override {
        namespace fs = std::filesystem;
        RegisterGameTypes();
        // Process id and test name together keep tests that run in parallel out of each other's
        // directory.
        dir = fs::temp_directory_path() / ("rollout-services-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A directory left by an earlier process with the same id could otherwise supply old
        // progress.
        fs::remove_all(dir);
        platform::Application::SetPersistentDataPath(dir.string());
        // Must be read before SetRoots below replaces the roots, so that TearDown can put them
        // back.
        previousRoots = platform::AssetStore::Roots();
        platform::AssetStore::Clear();
        const fs::path root = game::SourceAssetsDir();
        platform::AssetStore::SetRoots({{root, root / "Game"}});
        platform::RenderPipeline::ResetForTests();
        engine = std::make_unique<platform::Engine>();
        platform::GameObject* framework = platform::GameObject::Create("GameFramework");
        framework->AddComponent<platform::GameEntry>();
        framework->AddComponent<platform::EventComponent>();
        framework->AddComponent<platform::ResourceComponent>();
        platform::GameObject::Create("Framework")->AddComponent<Framework>();
        platform::GameObject::Create("SystemEntry")->AddComponent<SystemEntry>();
        engine->RunFrame();

        Table::CarTable::Value car;
        car.Id = 1;
        car.DefaultWheelId = 1;
        // The row is encoded first so that the table is filled through its ordinary Parse.
        Table::CarTable::Parse(Table::EncodeTable<Table::CarTable>({car}));
        // Ids start at 1 while indexes start at 0: levels[0] has Id 1 and levels[119] has Id 120.
        std::vector<Table::LevelTable::Value> levels(120);
        for (int i = 0; i < 120; ++i)
            levels[static_cast<std::size_t>(i)].Id = i + 1;
        Table::LevelTable::Parse(Table::EncodeTable<Table::LevelTable>(levels));
        // The position in this list tells the settings apart: 4 is AI, 8 is map, 9 is quality.
        // Slots that no one fills stay null.
        settings.assign(14, nullptr);
        auto ai = std::make_shared<Setting::AiSetting>();
        ai->Deserialize(nlohmann::json::object(), "Setting/AiSetting.asset");
        settings[4] = ai;
    }
    void TearDown() override {
        // The engine goes first, while the settings, asset roots and data directory are still in
        // place for anything that shuts down with it.
        engine.reset();
        Utility::SettingUtility::ClearForTests();
        platform::RenderPipeline::ResetForTests();
        platform::AssetStore::Clear();
        platform::AssetStore::SetRoots(previousRoots);
        std::filesystem::remove_all(dir);
    }

    void UseMapNames(const std::vector<std::string>& names) {
        auto map = std::make_shared<Setting::MapSetting>();
        // The nested braces build a JSON object with one key, such as {"mapResourceNames": ["a",
        // "b"]}.
        map->Deserialize(nlohmann::json{{"mapResourceNames", names}}, "Setting/MapSetting.asset");
        settings[8] = map;
    }
    void UseQualitySetting(const nlohmann::json& fields) {
        auto quality = std::make_shared<Setting::QualitySetting>();
        quality->Deserialize(fields, "Setting/QualitySetting.asset");
        settings[9] = quality;
    }
    // Stores the settings and starts the progress record.
    GameDataSystem& StartGameData() {
        // Stored before the system is created, so the settings are already available while Create
        // runs.
        Utility::SettingUtility::Store(settings);
        gameData = SystemBase::Create<GameDataSystem>();
        return *gameData;
    }

    std::filesystem::path dir;
    std::vector<platform::AssetRoot> previousRoots;
    std::unique_ptr<platform::Engine> engine;
    std::vector<std::shared_ptr<platform::ScriptableObject>> settings;
    std::shared_ptr<GameDataSystem> gameData;
};

}  // namespace game::test
