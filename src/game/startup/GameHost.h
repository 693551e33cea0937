#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/startup/BuildPaths.h"
#include "platform/runtime/Engine.h"

namespace game {

struct GameHostOptions {
    bool headless = true;
    std::uint32_t seed = 1;
    std::string dataDir;    // persistent-data directory
    std::string assetsDir;  // --assets: searched first when set
    std::string sourceAssets = game::SourceAssetsDir();
    std::string generatedAssets = game::GeneratedAssetsDir();
    std::string installedAssets = game::InstalledAssetsDir();  // "" unless the binary runs from an install
    double epochUnixSeconds = 1.7e9;                           // calendar time at start, headless
    // False boots only up to the framework and starts no procedure: tests that run a chosen part of the game.
    bool startProcedures = true;
};

// One running game: the engine, the first scene with the framework and the system registry, and the procedures.
// The app and the end-to-end tests both boot through it.
class GameHost {
public:
    explicit GameHost(GameHostOptions options);
    ~GameHost();
    GameHost(const GameHost&) = delete;
    GameHost& operator=(const GameHost&) = delete;

    platform::Engine& Engine() { return *engine; }
    void RunFrame();
    void RunFrames(int n);
    // Runs frames until `done` holds or `maxFrames` pass; returns whether it held.
    bool RunUntil(const std::function<bool()>& done, int maxFrames);

    // What the game is doing, for a wait that timed out: "frame 812, procedure ProcedureRace, forms RaceForm
    // ControlForm".
    std::string StateLine() const;
    // The name of the current procedure, or "" before the first one starts.
    std::string CurrentProcedureName() const;
    // Told with the class name each time the procedure changes.
    void SetProcedureListener(std::function<void(const std::string&)> listener);

    // Sends the game away (loss of focus) and quits, as a phone does.
    void Quit();

private:
    GameHostOptions options;
    std::unique_ptr<platform::Engine> engine;
    std::function<void(const std::string&)> procedureListener;
};

}  // namespace game
