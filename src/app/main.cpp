#include <CLI/CLI.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <limits>
#include <string>
#include <vector>

#include "app/autoplay/AutoplayFinger.h"
#include "app/autoplay/RaceLog.h"
#include "app/console/DebugCommands.h"
#if ROLLOUT_WINDOW
#include "app/window/WindowFrontEnd.h"
#endif
#include "game/car/CarEntity.h"
#include "game/course/cameras/CameraManager.h"
#include "game/data/GameDataSystem.h"
#include "game/race/RaceCarSystem.h"
#include "game/race/garage/GarageMainSystem.h"
#include "game/race/garage/GarageSceneManager.h"
#include "game/race/inrace/InRaceBaseSystem.h"
#include "game/race/start/RaceStartHandleSystem.h"
#include "game/services/quality/QualitySystem.h"
#include "game/startup/BuildPaths.h"
#include "game/startup/GameHost.h"
#include "platform/engine/Application.h"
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
constexpr int kMaxTapPixel = 100'000;          // beyond any window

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

// A test aid's click, "X,Y@FRAME": window pixels (y down) and the frames shown before it, in decimal digits.
struct TapAt {
    int x = 0;
    int y = 0;
    long long frame = 0;
};

std::string ParseTap(const std::string& text, TapAt& tap) {
    const char* at = text.data();
    const char* end = at + text.size();
    // One whole number from 0 to `max`, then `stop` (or the end of the text when `stop` is 0).
    auto number = [&](long long max, char stop, long long& value) {
        if (at == end || *at < '0' || *at > '9') return false;
        auto [next, ec] = std::from_chars(at, end, value);
        if (ec != std::errc() || value > max) return false;
        if (stop ? (next == end || *next != stop) : next != end) return false;
        at = stop ? next + 1 : next;
        return true;
    };
    long long x = 0, y = 0, frame = 0;
    if (!number(kMaxTapPixel - 1, ',', x) || !number(kMaxTapPixel - 1, '@', y) || !number(kMaxFrames, 0, frame))
        return "expected X,Y@FRAME (window pixels from 0 to " + std::to_string(kMaxTapPixel - 1) +
               ", y down; a frame from 0 to " + std::to_string(kMaxFrames) + "), got " + text;
    tap = {static_cast<int>(x), static_cast<int>(y), frame};
    return {};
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

// One race's frame times in a window, with the quality level the race ended at; empties `seconds`.
std::string FrameStatsLine(std::vector<double>& seconds) {
    std::sort(seconds.begin(), seconds.end());
    auto at = [&](double q) {
        if (seconds.empty()) return 0.0;
        const auto i = static_cast<std::size_t>(q * static_cast<double>(seconds.size() - 1) + 0.5);
        return seconds[std::min(i, seconds.size() - 1)] * 1000.0;
    };
    const game::QualitySystem* quality = game::QualitySystem::Get();
    char line[160];
    std::snprintf(line, sizeof line, "frames count=%zu median_ms=%.2f p99_ms=%.2f quality=%d", seconds.size(), at(0.5),
                  at(0.99), quality ? quality->CurrentQualityLevel() : -1);
    seconds.clear();
    return line;
}

#if ROLLOUT_WINDOW
// The test aid's mask of the last frame: the player's car as the race camera sees it, or in the garage the car on
// the turntable as the garage camera sees it.
app::WindowFrontEnd::Mask PlayerCarMask(const std::string& path) {
    app::WindowFrontEnd::Mask mask;
    mask.path = path;
    if (game::CameraManager* cameras = game::CameraManager::Current()) mask.camera = cameras->Camera();
    if (game::RaceCarSystem* cars = game::RaceCarSystem::Get(); cars && cars->PlayerCarEntity())
        mask.root = cars->PlayerCarEntity()->transform();
    game::GarageMainSystem* garage = game::GarageMainSystem::Get();
    game::GarageSceneManager* garageScene = game::GarageSceneManager::Current();
    if (garage && garage->CurrentCar() && garageScene && garageScene->Camera()) {
        mask.camera = garageScene->Camera();
        mask.root = garage->CurrentCar()->transform();
    }
    if (!mask.camera || !mask.root) std::cerr << "rollout: no race camera or player's car to mask\n";
    return mask;
}
#endif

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
    bool forceWindow = false;
    bool fixedClock = false;
    std::string screenshot;
    auto* windowOption = app.add_flag("--window", forceWindow, "Open a window even where no display is announced");
    app.add_flag("--fixed-clock", fixedClock, "In a window, keep the fixed 1/60 s clock (same frames every run)");
    app.add_option("--screenshot", screenshot, "Write the last frame as a PNG to PATH (with --frames N)");
    std::string screenshotMask;
    app.add_option(
        "--screenshot-mask", screenshotMask,
        "Test aid: with --screenshot, also write a PNG of the same view with the player's car white on black");
    bool showConsole = false;
    app.add_flag("--console", showConsole, "Test aid: in a window, start with the debug console shown (backquote)");
    std::vector<std::string> taps;
    auto* tapOption = app.add_option(
        "--tap", taps,
        "Test aid: in a window, a left click at window pixel X,Y (y down) once FRAME frames have been shown, through "
        "SDL's event queue (repeatable; as X,Y@FRAME)");
    tapOption->check(CLI::Validator(
        [](std::string& text) {
            TapAt tap;
            return ParseTap(text, tap);
        },
        "X,Y@FRAME"));
    bool frameStats = false;
    app.add_flag("--frame-stats", frameStats,
                 "In a window, print each race's frame times (median, 99th percentile) and the quality level");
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
    windowOption->excludes(app.get_option("--headless"));
    std::string autoplayWheels = "road";
    app.add_option("--autoplay-wheels", autoplayWheels,
                   "How autoplay sizes the wheels: road (read the road ahead), smallest or largest (held all race)")
        ->check(CLI::IsMember({"road", "smallest", "largest"}));
    // The debug console's buttons, pressed from the command line once the game has started.
    std::vector<std::string> debugActions;
    std::vector<std::string> debugVariables;
    app.add_option("--debug-action", debugActions,
                   "Run a debug console action after start-up (repeatable; the names are listed below)")
        ->check(CLI::Validator([](std::string& name) { return app::DebugCommands::CheckAction(name); }, "NAME"));
    app.add_option("--debug-var", debugVariables,
                   "Set a debug console variable before the actions run (repeatable), e.g. 跳转到关卡=7")
        ->check(CLI::Validator([](std::string& assignment) { return app::DebugCommands().AddVariable(assignment); },
                               "NAME=VALUE"));
    app.footer(app::DebugCommands::HelpText());
    CLI11_PARSE(app, argc, argv);
    app::DebugCommands debugCommands;
    for (const std::string& v : debugVariables)
        debugCommands.AddVariable(v);
    for (const std::string& a : debugActions)
        debugCommands.AddAction(a);

    // A window where a display exists, unless told otherwise; headless the clock is always the fixed one.
    if (!forceWindow && !DisplayAvailable()) headless = true;
#if !ROLLOUT_WINDOW
    // Built without the window front end: headless is all this build can do.
    if (forceWindow) {
        std::cerr << "rollout: --window: this build has no window (configured with ROLLOUT_WINDOW=OFF)\n";
        return 3;
    }
    headless = true;
#endif
    if (tapOption->count() > 0 && headless) {
        std::cerr << "rollout: --tap needs a window (no display, or --headless given)\n";
        return 105;
    }
    if (!screenshot.empty() && headless) {
        std::cerr << "rollout: --screenshot needs a window (no display, or --headless given)\n";
        return 105;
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
    options.fixedClock = headless || fixedClock;
    options.window = !headless;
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
#if ROLLOUT_WINDOW
        std::unique_ptr<app::WindowFrontEnd> window;
        if (!headless) {
            std::string error;
            window = app::WindowFrontEnd::Open(dataDir, error);
            if (!window) {
                std::cerr << "rollout: " << error << '\n';
                return 3;
            }
            window->SetPaced(!options.fixedClock);
            if (showConsole) window->ShowConsole();
            for (const std::string& text : taps) {
                TapAt tap;
                ParseTap(text, tap);
                window->AddTap(tap.x, tap.y, tap.frame);
            }
        }
#endif
        game::GameHost host(options);
        host.SetProcedureListener([](const std::string& name) { std::cout << "procedure " << name << std::endl; });
        app::AutoplayFinger finger(seed);
        app::AutoplayFinger::WheelStyle wheelStyle = app::AutoplayFinger::WheelStyle::Road;
        app::AutoplayFinger::ParseWheelStyle(autoplayWheels, wheelStyle);
        finger.SetWheelStyle(wheelStyle);
        app::RaceLog raceLog;
        bool levelWaiting = false;
        std::vector<double> raceFrameSeconds;
        raceFrameSeconds.reserve(60 * 600);
        for (long long i = 0; frames == 0 || i < frames; ++i) {
#if ROLLOUT_WINDOW
            if (window) window->BeginFrame();
#endif
            host.RunFrame();
            if (!debugCommands.Empty()) debugCommands.Update();
            // The clear action quits the game, as it does on a phone.
            bool stop = !fatal.empty() || QuitSignalReceived() || platform::Application::QuitRequested();
            if (!stop) {
                // A level is ready when its start handler waits for the first touch.
                const bool waiting = game::RaceStartHandleSystem::Get() != nullptr;
                if (waiting && !levelWaiting)
                    std::cout << "level " << game::GameDataSystem::Get()->Level() << " loaded" << std::endl;
                levelWaiting = waiting;
#if ROLLOUT_WINDOW
                if (window && frameStats && game::InRaceBaseSystem::Get())
                    raceFrameSeconds.push_back(window->LastFrameSeconds());
#endif
                if (autoplay) {
                    if (auto race = raceLog.Update()) {
                        std::cout << race->Line() << std::endl;
                        if (!headless && frameStats) std::cout << FrameStatsLine(raceFrameSeconds) << std::endl;
                    }
                    if (static_cast<long long>(raceLog.Races().size()) >= levels) {
                        stop = true;
                    } else if (raceLog.Stalled()) {
                        fatal = raceLog.StallReason();
                        stop = true;
                    } else {
                        finger.Update();
                    }
                }
            }
#if ROLLOUT_WINDOW
            if (window) {
                // The screenshot asked for is of the run's last frame, whatever ends it.
                const bool last = stop || (frames != 0 && i + 1 == frames);
                app::WindowFrontEnd::Mask mask;
                if (last && !screenshotMask.empty()) mask = PlayerCarMask(screenshotMask);
                if (!window->EndFrame(last ? screenshot : std::string(), mask.root ? &mask : nullptr)) {
                    if (fatal.empty()) fatal = window->Error();
                    break;
                }
                if (window->QuitRequested()) stop = true;
            }
#endif
            if (stop) break;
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
