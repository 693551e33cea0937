#include "platform/runtime/Engine.h"

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Application.h"
#include "platform/engine/Time.h"
#include "platform/engine/routines/RoutineRunner.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/RenderPipelineManager.h"
#include "platform/render/RenderSettings.h"
#include "platform/services/LocalServices.h"
#include "platform/tasks/AsyncRunner.h"
#include "platform/tween/TweenManager.h"

namespace platform {

// Platform modules driven by the loop; each is created with the engine and hooks itself into its phase.
struct Engine::Modules {
    explicit Modules(PlayerLoop& loop) : physics(&loop) {
        // Outside services answer after this frame's input, before the async continuations see the answers.
        loop.AddHook(LoopPhase::Input, 100, [this] { services.Update(); });
        loop.AddHook(LoopPhase::AsyncRunner, 0, [this] { async.Update(); });
        loop.AddHook(LoopPhase::AfterFixedStep, 0, [this] { routines.AfterFixedStep(); });
        loop.AddHook(LoopPhase::AfterUpdate, 0, [this] { routines.AfterUpdate(); });
        loop.AddHook(LoopPhase::EndOfFrame, 0, [this] { routines.EndOfFrame(); });
        // Render callbacks, renderer features and the listener belong to one running game.
        RenderPipelineManager::ResetForTests();
        AudioListener::ResetForTests();
        RenderSettings::ResetForTests();
        loop.AddHook(LoopPhase::Tweens, 0, [this] { tweens.Update(); });
        // Effects and sound advance after the late update, then every enabled camera renders.
        loop.AddHook(LoopPhase::Render, -200,
                     [] { ParticleSystem::SimulateAll(Time::DeltaTime(), Time::UnscaledDeltaTime()); });
        loop.AddHook(LoopPhase::Render, -100, [] { AudioSource::AdvanceAll(Time::UnscaledDeltaTime()); });
        loop.AddHook(LoopPhase::Render, 0, [] { RenderPipelineManager::RenderFrame(); });
    }
    AsyncRunner async;
    LocalServices services;
    RoutineRunner routines;
    PhysicsWorld physics;
    TweenManager tweens;
};

Engine::Engine(EngineOptions opts) : previous(current), options(opts) {
    current = this;
    if (options.fixedClock)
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
