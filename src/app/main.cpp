#include <CLI/CLI.hpp>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "app/autoplay/AutoplayFinger.h"
#include "app/autoplay/RaceLog.h"
#include "game/core/BuildPaths.h"
#include "game/core/GameHost.h"
#include "game/data/GameDataSystem.h"
#include "game/race/start/RaceStartHandleSystem.h"
#include "platform/engine/Debug.h"
#include "platform/tasks/UnobservedErrors.h"

namespace {

bool DisplayAvailable() {
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (display && *display) || (wayland && *wayland);
}

std::string DefaultDataDir() {
    namespace fs = std::filesystem;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return (fs::path(xdg) / "rollout").string();
    if (const char* home = std::getenv("HOME"); home && *home)
        return (fs::path(home) / ".local" / "share" / "rollout").string();
    return (fs::temp_directory_path() / "rollout").string();
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Rollout: swipe to size your wheels and race to the score platforms."};
    bool headless = false;
    long long frames = 0;
    unsigned seed = 1;
    std::string dataDir;
    std::string assetsDir;
    double epoch = 1.7e9;
    app.add_flag("--headless", headless, "Run without a window (the default where no display exists)");
    long long levels = 0;
    auto* framesOption =
        app.add_option("--frames", frames, "Stop after N frames (0: no limit)")->check(CLI::NonNegativeNumber);
    auto* levelsOption = app.add_option("--levels", levels,
                                        "Autoplay N races, then stop (headless default: 5 when --frames is not given)")
                             ->check(CLI::PositiveNumber);
    app.add_option("--seed", seed, "Seed of the game's random generator");
    app.add_option("--data-dir", dataDir, "Persistent-data directory (default $XDG_DATA_HOME/rollout)");
    app.add_option("--assets", assetsDir, "Asset store root")->check(CLI::ExistingDirectory);
    app.add_option("--epoch", epoch, "Calendar time at start in Unix seconds (headless clock)");
    CLI11_PARSE(app, argc, argv);

    if (!DisplayAvailable()) headless = true;
    if (!headless) {
        std::cerr << "rollout: the windowed front end is not built yet; running headless\n";
        headless = true;
    }

    // Headless with no limit at all, the autoplay finger plays one loop of five levels.
    if (headless && framesOption->count() == 0 && levelsOption->count() == 0) levels = 5;
    const bool autoplay = levels > 0;

    namespace fs = std::filesystem;
    if (dataDir.empty()) dataDir = DefaultDataDir();
    std::error_code ec;
    fs::create_directories(dataDir, ec);
    if (ec) {
        std::cerr << "rollout: cannot create data directory " << dataDir << ": " << ec.message() << '\n';
        return 2;
    }

    game::GameHostOptions options;
    options.headless = headless;
    options.seed = seed;
    options.dataDir = dataDir;
    options.epochUnixSeconds = epoch;
    options.assetsDir = assetsDir;
    options.sourceAssets = game::SourceAssetsDir();
    options.generatedAssets = game::GeneratedAssetsDir();

    // Headless, an error nobody handles would leave the game standing where it was for ever: end the run instead.
    std::string fatal;
    platform::SetUnobservedErrorHandler([&fatal](std::exception_ptr e) {
        try {
            std::rethrow_exception(e);
        } catch (const std::exception& ex) {
            if (fatal.empty()) fatal = std::string("unobserved error: ") + ex.what();
        } catch (...) {
            if (fatal.empty()) fatal = "unobserved error";
        }
    });
    platform::Debug::SetSink([&fatal](platform::LogType type, const std::string& message) {
        if (type == platform::LogType::Error || type == platform::LogType::Exception) {
            std::cerr << "error: " << message << '\n';
            if (fatal.empty()) fatal = message;
        } else if (type == platform::LogType::Warning) {
            std::cerr << "warning: " << message << '\n';
        }
    });

    try {
        game::GameHost host(options);
        host.SetProcedureListener([](const std::string& name) { std::cout << "procedure " << name << std::endl; });
        app::AutoplayFinger finger;
        app::RaceLog raceLog;
        bool levelWaiting = false;
        for (long long i = 0; frames == 0 || i < frames; ++i) {
            host.RunFrame();
            if (!fatal.empty()) break;
            // A level is ready when its start handler waits for the first touch.
            const bool waiting = game::RaceStartHandleSystem::Get() != nullptr;
            if (waiting && !levelWaiting)
                std::cout << "level " << game::GameDataSystem::Get()->Level() << " loaded" << std::endl;
            levelWaiting = waiting;
            if (!autoplay) continue;
            if (auto race = raceLog.Update()) std::cout << race->Line() << std::endl;
            if (static_cast<long long>(raceLog.Races().size()) >= levels) break;
            if (raceLog.Stalled()) {
                fatal = raceLog.StallReason();
                break;
            }
            finger.Update();
        }
        if (autoplay && fatal.empty()) std::cout << raceLog.SummaryLine() << std::endl;
        if (fatal.empty()) host.Quit();
    } catch (const std::exception& e) {
        if (fatal.empty()) fatal = e.what();
    }
    if (!fatal.empty()) {
        std::cerr << "rollout: " << fatal << '\n';
        return 1;
    }
    return 0;
}
