#pragma once

// Free of the test framework: the benches boot through it too.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>

#include <unistd.h>

#include "game/core/Framework.h"
#include "game/core/entity/CustomEntityComponent.h"
#include "game/core/utility/ResourceUtility.h"
#include "game/data/settings/SettingUtility.h"
#include "game/startup/GameHost.h"
#include "platform/assets/AssetStore.h"
#include "platform/runtime/Engine.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/UnobservedErrors.h"

namespace test_support {

// The game booted exactly as `rollout` boots it (engine, types, asset roots, project settings, the framework
// scene) but with no procedure started, so that a test runs the part of the game it is about: it takes the
// game's own start-up steps it needs (`Await(SystemUtility::LoadTables())`) or adds its entity groups and
// systems as a procedure would. `assetsDir` is searched first, as --assets is.
class GamePart {
public:
    explicit GamePart(const std::string& name, const std::filesystem::path& assetsDir = {}, std::uint32_t seed = 1)
        : dir(std::filesystem::temp_directory_path() / ("rollout-" + std::to_string(::getpid()) + "-" + name)) {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        platform::ResetUnobservedErrorCount();
        game::ResourceUtility::ResetForTests();
        game::GameHostOptions options;
        options.dataDir = dir.string();
        options.seed = seed;
        options.epochUnixSeconds = 1.7e9;
        options.assetsDir = assetsDir.string();
        options.startProcedures = false;
        host = std::make_unique<game::GameHost>(options);
        host->RunFrame();  // the framework's components awake and start
    }
    ~GamePart() {
        host.reset();
        game::Utility::SettingUtility::ClearForTests();
        platform::AssetStore::Clear();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    GamePart(const GamePart&) = delete;
    GamePart& operator=(const GamePart&) = delete;

    game::GameHost& Host() { return *host; }
    platform::Engine& Engine() { return host->Engine(); }
    game::CustomEntityComponent* Entities() const { return game::Framework::EntityComponent(); }
    const std::filesystem::path& DataDir() const { return dir; }

    // Runs frames until one of the game's start-up steps has finished; throws its error, or says what the game
    // was doing when it does not finish.
    void Await(platform::Task<> step, int maxFrames = 600) {
        for (int i = 0; i < maxFrames && !step.IsCompleted(); ++i)
            host->RunFrame();
        if (!step.IsCompleted())
            throw std::runtime_error("start-up step still running after " + std::to_string(maxFrames) +
                                     " frames: " + host->StateLine());
        step.GetResult();
    }

private:
    std::filesystem::path dir;
    std::unique_ptr<game::GameHost> host;
};

}  // namespace test_support
