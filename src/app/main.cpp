#include <CLI/CLI.hpp>

#include <charconv>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <limits>
#include <string>

#include "app/autoplay/AutoplayFinger.h"
#include "app/autoplay/RaceLog.h"
#include "game/data/GameDataSystem.h"
#include "game/race/start/RaceStartHandleSystem.h"
#include "game/startup/BuildPaths.h"
#include "game/startup/GameHost.h"
#include "platform/engine/DataDirectoryLock.h"
#include "platform/engine/Debug.h"
#include "platform/engine/QuitSignals.h"
#include "platform/tasks/UnobservedErrors.h"

namespace {

bool DisplayAvailable() {
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (display && *display) || (wayland && *wayland);
}

// Bounds of the numeric options: a run that asks for more than this would not end in any useful time.
constexpr long long kMaxLevels = 1'000;
constexpr long long kMaxFrames = 10'000'000;   // about 46 hours of game time at 60 frames a second
constexpr double kMaxEpoch = 4'102'444'800.0;  // 2100-01-01 00:00 UTC

// A whole number in [min, max], in decimal digits only (CLI11 alone would read "010" as eight and "0x10" as
// sixteen, and accept values far beyond what the game can run).
CLI::Validator WholeNumberIn(long long min, long long max) {
    return CLI::Validator(
        [min, max](std::string& input) -> std::string {
            long long value = 0;
            const char* end = input.data() + input.size();
            auto [stop, ec] = std::from_chars(input.data(), end, value);
            if (input.empty() || ec != std::errc() || stop != end || value < min || value > max)
                return "expected a whole number from " + std::to_string(min) + " to " + std::to_string(max) + ", got " +
                       input;
            input = std::to_string(value);
            return {};
        },
        "INT in [" + std::to_string(min) + " - " + std::to_string(max) + "]");
}

// Calendar time in Unix seconds: finite, from 1970 to 2100 (NaN and infinity would reach every time stamp).
CLI::Validator UnixSeconds() {
    return CLI::Validator(
        [](std::string& input) -> std::string {
            double value = 0.0;
            const char* end = input.data() + input.size();
            auto [stop, ec] = std::from_chars(input.data(), end, value);
            if (input.empty() || ec != std::errc() || stop != end || !std::isfinite(value) || value < 0.0 ||
                value > kMaxEpoch)
                return "expected Unix seconds from 0 to 4102444800 (1970 to 2100), got " + input;
            return {};
        },
        "SECONDS in [0 - 4102444800]");
}

std::string DefaultDataDir() {
    namespace fs = std::filesystem;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return (fs::path(xdg) / "rollout").string();
    if (const char* home = std::getenv("HOME"); home && *home)
        return (fs::path(home) / ".local" / "share" / "rollout").string();
    return (fs::temp_directory_path() / "rollout").string();
}

// One game per data directory: a second one would overwrite the first one's progress. False when another holds it.
bool LockDataDirectory(const std::string& dataDir, platform::DataDirectoryLock& lock) {
    std::string error;
    switch (lock.Take(dataDir, error)) {
        case platform::DataDirectoryLock::Result::Taken:
            return true;
        case platform::DataDirectoryLock::Result::HeldElsewhere:
            std::cerr << "rollout: " << error << '\n';
            return false;
        case platform::DataDirectoryLock::Result::Unsupported:
            std::cerr << "warning: " << error << "; a second game on this data directory would not be stopped\n";
            return true;
    }
    return true;
}

// A quit signal is the game sent away: the frame loop stops and the game quits as a phone would (loss of focus,
// save). True once one has arrived.
bool QuitSignalReceived() {
    const int signal = platform::QuitSignals::Pending();
    if (signal == 0) return false;
    const char* name = signal == SIGTERM ? "SIGTERM" : signal == SIGINT ? "SIGINT" : signal == SIGHUP ? "SIGHUP" : "?";
    std::cerr << "rollout: " << name << " received: saving and quitting\n";
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Rollout: swipe to size your wheels and race to the score platforms."};
    bool headless = false;
    long long frames = 0;
    std::uint32_t seed = 1;
    std::string dataDir;
    std::string assetsDir;
    double epoch = 1.7e9;
    app.add_flag("--headless", headless, "Run without a window (the default where no display exists)");
    long long levels = 0;
    auto* framesOption =
        app.add_option("--frames", frames, "Stop after N frames (0: no limit)")->check(WholeNumberIn(0, kMaxFrames));
    auto* levelsOption = app.add_option("--levels", levels,
                                        "Autoplay N races, then stop (headless default: 5 when --frames is not given)")
                             ->check(WholeNumberIn(1, kMaxLevels));
    app.add_option("--seed", seed, "Seed of the game's random generator (32 bits)")
        ->check(WholeNumberIn(0, std::numeric_limits<std::uint32_t>::max()));
    app.add_option("--data-dir", dataDir, "Persistent-data directory (default $XDG_DATA_HOME/rollout)");
    app.add_option("--assets", assetsDir, "Asset store root")->check(CLI::ExistingDirectory);
    app.add_option("--epoch", epoch, "Calendar time at start in Unix seconds (headless clock)")->check(UnixSeconds());
    std::string autoplayWheels = "road";
    app.add_option("--autoplay-wheels", autoplayWheels,
                   "How autoplay sizes the wheels: road (read the road ahead), smallest or largest (held all race)")
        ->check(CLI::IsMember({"road", "smallest", "largest"}));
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
    platform::DataDirectoryLock dataDirLock;
    if (!LockDataDirectory(dataDir, dataDirLock)) return 2;
    platform::QuitSignals::Install();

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
    bool fatalShown = false;  // the log line already told it
    platform::SetUnobservedErrorHandler([&fatal](std::exception_ptr e) {
        try {
            std::rethrow_exception(e);
        } catch (const std::exception& ex) {
            if (fatal.empty()) fatal = std::string("unobserved error: ") + ex.what();
        } catch (...) {
            if (fatal.empty()) fatal = "unobserved error";
        }
    });
    platform::Debug::SetSink([&fatal, &fatalShown](platform::LogType type, const std::string& message) {
        if (type == platform::LogType::Error || type == platform::LogType::Exception) {
            std::cerr << "error: " << message << '\n';
            if (fatal.empty()) {
                fatal = message;
                fatalShown = true;
            }
        } else if (type == platform::LogType::Warning) {
            std::cerr << "warning: " << message << '\n';
        }
    });

    try {
        game::GameHost host(options);
        host.SetProcedureListener([](const std::string& name) { std::cout << "procedure " << name << std::endl; });
        app::AutoplayFinger finger(seed);
        app::AutoplayFinger::WheelStyle wheelStyle = app::AutoplayFinger::WheelStyle::Road;
        app::AutoplayFinger::ParseWheelStyle(autoplayWheels, wheelStyle);
        finger.SetWheelStyle(wheelStyle);
        app::RaceLog raceLog;
        bool levelWaiting = false;
        for (long long i = 0; frames == 0 || i < frames; ++i) {
            host.RunFrame();
            if (!fatal.empty() || QuitSignalReceived()) break;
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
        if (!fatalShown) std::cerr << "rollout: " << fatal << '\n';
        return 1;
    }
    return 0;
}
