#pragma once

#include <memory>

#include "platform/engine/Clock.h"
#include "platform/engine/PlayerLoop.h"
#include "platform/engine/World.h"

namespace platform {

struct EngineOptions {
    bool fixedClock = true;           // every frame exactly 1/60 s; otherwise the real clock
    double epochUnixSeconds = 1.7e9;  // calendar time at start for the fixed clock
    bool window = false;              // a window front end draws (it owns the backend)
};

// Everything one running game needs from the platform: clock, time, world, player loop and the modules that hook
// into the loop. Tests make one per test.
class Engine {
public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine* Current() { return current; }

    IClock& Clock() { return *clock; }
    World& GetWorld() { return *world; }
    PlayerLoop& Loop() { return *loop; }
    void RunFrame() { loop->RunFrame(); }
    void RunFrames(int n) { loop->RunFrames(n); }
    const EngineOptions& Options() const { return options; }

private:
    struct Modules;
    static inline Engine* current = nullptr;
    Engine* previous = nullptr;
    EngineOptions options;
    std::unique_ptr<IClock> clock;
    std::unique_ptr<World> world;
    std::unique_ptr<PlayerLoop> loop;
    std::unique_ptr<Modules> modules;
};

}  // namespace platform
