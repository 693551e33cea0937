#include "platform/engine/Engine.h"

#include "platform/engine/Application.h"
#include "platform/engine/Time.h"

namespace platform {

// Platform modules driven by the loop; each is created with the engine and hooks itself into its phase.
struct Engine::Modules {
    explicit Modules(PlayerLoop& /*loop*/) {}
};

Engine::Engine(EngineOptions opts) : previous(current), options(opts) {
    current = this;
    if (options.headless)
        clock = std::make_unique<FixedClock>(options.epochUnixSeconds);
    else
        clock = std::make_unique<RealClock>();
    Time::Reset(clock.get());
    Application::ResetForTests();
    world = std::make_unique<World>();
    loop = std::make_unique<PlayerLoop>(*clock);
    modules = std::make_unique<Modules>(*loop);
}

Engine::~Engine() {
    // Objects go first (their OnDestroy may still use the modules), then the modules, then the loop.
    world.reset();
    modules.reset();
    loop.reset();
    Time::Reset(nullptr);
    current = previous;
}

}  // namespace platform
