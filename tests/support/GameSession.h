#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "app/autoplay/AutoplayFinger.h"
#include "game/data/DeviceIdentifier.h"
#include "game/data/PersistenceData.h"
#include "game/data/SaveFile.h"
#include "game/race/RaceMainSystem.h"
#include "game/startup/GameHost.h"
#include "game/ui/UIUtility.h"
#include "platform/tasks/UnobservedErrors.h"
#include "platform/ui/Button.h"

namespace test_support {

// A fresh data directory for one test, optionally holding a save file.
inline std::filesystem::path FreshDataDir(const std::string& name) {
    // The process id keeps two test runs on one machine out of each other's way.
    auto dir = std::filesystem::path(::testing::TempDir()) / ("rollout-" + std::to_string(::getpid()) + "-" + name);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

inline game::SaveFile SaveFileOf(const std::filesystem::path& dir) {
    std::string id = game::DeviceIdentifier::ForDataDirectory(dir);
    return game::SaveFile(dir, std::vector<std::uint8_t>(id.begin(), id.end()));
}

inline void WriteSave(const std::filesystem::path& dir, const game::PersistenceData& data) {
    SaveFileOf(dir).Save(data);
}

inline game::PersistenceData ReadSave(const std::filesystem::path& dir) {
    return SaveFileOf(dir).Load().data;
}

inline bool TapObject(platform::GameObject* target) {
    return app::TapControl(target);
}

inline bool TapButton(platform::Button* button) {
    return button && TapObject(button->gameObject());
}

// Calendar time of every headless session these tests boot.
constexpr double kEpoch = 1.7e9;

// Runs frames until `done` holds; a wait that runs out says what the game was doing.
inline ::testing::AssertionResult RunUntil(game::GameHost& host, const std::function<bool()>& done, int maxFrames) {
    if (host.RunUntil(done, maxFrames)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "still waiting after " << maxFrames << " frames: " << host.StateLine();
}

// Boots the real game in-process on a data directory; `assetsDir` is searched before the game's assets, as
// --assets is.
struct GameSession {
    explicit GameSession(const std::filesystem::path& dir, std::uint32_t seed = 1,
                         const std::filesystem::path& assetsDir = {}, double epoch = kEpoch) {
        platform::ResetUnobservedErrorCount();
        game::UIUtility::ResetForTests();
        game::RaceMainSystem::ResetForTests();
        game::GameHostOptions options;
        options.dataDir = dir.string();
        options.seed = seed;
        options.epochUnixSeconds = epoch;
        options.assetsDir = assetsDir.string();
        host = std::make_unique<game::GameHost>(options);
    }

    game::GameHost& Host() { return *host; }
    std::unique_ptr<game::GameHost> host;
};

}  // namespace test_support
