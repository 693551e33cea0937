#pragma once

// The start both race benchmarks share: a save that begins the game on a chosen level, the game booted on it as
// `rollout` boots it, and the autoplay finger playing up to the first race frame.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include <unistd.h>

#include "app/autoplay/AutoplayFinger.h"
#include "app/autoplay/RaceLog.h"
#include "game/data/DeviceIdentifier.h"
#include "game/data/PersistenceData.h"
#include "game/data/SaveFile.h"
#include "game/race/RaceMainSystem.h"
#include "game/race/inrace/InRaceBaseSystem.h"
#include "game/startup/GameHost.h"
#include "game/ui/UIUtility.h"

namespace bench {

class RaceBoot {
public:
    // `name` and the process id name the data directory, so that benchmarks running side by side keep apart.
    RaceBoot(const std::string& name, int level, int maxFrames)
        : dir(std::filesystem::temp_directory_path() /
              ("rollout-" + name + "-" + std::to_string(::getpid()) + "-" + std::to_string(level))) {
        // A process may play several levels one after the other.
        game::UIUtility::ResetForTests();
        game::RaceMainSystem::ResetForTests();
        game::GameHostOptions options;
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        game::PersistenceData data;
        data.level = level;
        data.lastVipRewardCollectUnixTime = options.epochUnixSeconds - 3600;  // collected an hour ago: no daily form
        const std::string id = game::DeviceIdentifier::ForDataDirectory(dir);
        game::SaveFile(dir, std::vector<std::uint8_t>(id.begin(), id.end())).Save(data);
        options.dataDir = dir.string();
        host = std::make_unique<game::GameHost>(options);
        finger = std::make_unique<app::AutoplayFinger>();
        log = std::make_unique<app::RaceLog>();
        while (!game::InRaceBaseSystem::Get() && frames < maxFrames) {
            host->RunFrame();
            AfterFrame();
        }
    }
    ~RaceBoot() {
        log.reset();
        finger.reset();
        host.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    RaceBoot(const RaceBoot&) = delete;
    RaceBoot& operator=(const RaceBoot&) = delete;

    bool RaceStarted() const { return game::InRaceBaseSystem::Get() != nullptr; }
    game::GameHost& Host() { return *host; }
    const app::RaceLog& Log() const { return *log; }
    int Frames() const { return frames; }
    // The race log and the finger after a frame of the host (kept apart, so that a benchmark can time the frame).
    void AfterFrame() {
        log->Update();
        finger->Update();
        ++frames;
    }
    // One frame as the headless game plays it.
    void RunFrame() {
        host->RunFrame();
        AfterFrame();
    }

private:
    std::filesystem::path dir;
    std::unique_ptr<game::GameHost> host;
    std::unique_ptr<app::AutoplayFinger> finger;
    std::unique_ptr<app::RaceLog> log;
    int frames = 0;
};

}  // namespace bench
