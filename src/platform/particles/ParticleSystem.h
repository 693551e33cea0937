#pragma once

#include <cstdint>
#include <vector>

#include "platform/assets/FieldSet.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector3.h"
#include "platform/render/Renderer.h"

namespace platform {

enum class ParticleSystemStopBehavior : std::uint8_t { StopEmittingAndClear = 0, StopEmitting = 1 };

struct ParticleBurst {
    float time = 0.0f;  // seconds into the cycle
    int count = 30;
    int cycleCount = 1;  // 0: for ever
    float repeatInterval = 0.01f;
    static void Describe(FieldSet<ParticleBurst>& f);
};

// A particle effect as data: emission and particle life are simulated (counts only, no positions) so that game
// logic that starts, stops and waits for effects runs headless and can be tested. A window front end draws it.
//
// States: playing (emitting), stopped but with live particles (isPlaying still true, isEmitting false), stopped
// (isStopped: nothing alive), paused.
class ParticleSystem final : public Behaviour {
public:
    struct MainModule {
        float duration = 5.0f;
        bool loop = true;
        float startDelay = 0.0f;
        float startLifetime = 5.0f;
        float startSpeed = 5.0f;
        float startSize = 1.0f;
        Color startColor = Color::white();
        float simulationSpeed = 1.0f;
        bool playOnAwake = true;
        bool useUnscaledTime = false;
        int maxParticles = 1000;
        static void Describe(FieldSet<MainModule>& f);
    };
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10.0f;     // particles per second
        float rateOverDistance = 0.0f;  // particles per metre the system moves
        std::vector<ParticleBurst> bursts;
        static void Describe(FieldSet<EmissionModule>& f);
    };

    MainModule main;
    EmissionModule emission;

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    // Adds particles at once, whatever the state.
    void Emit(int count);
    // Makes room for as many particles as it may hold and for its bursts' counters, so that playing it (from a
    // pool, mid-race) allocates nothing.
    void ReserveParticles(bool withChildren = true);
    // Runs the simulation forward by `seconds` (restarting first when asked).
    void Simulate(float seconds, bool withChildren = true, bool restart = true);

    bool isPlaying() const { return state == State::Playing || (state == State::Stopping && !ages.empty()); }
    bool isEmitting() const { return state == State::Playing && emittingThisCycle; }
    bool isPaused() const { return state == State::Paused; }
    bool isStopped() const { return state == State::Stopped || (state == State::Stopping && ages.empty()); }
    int particleCount() const { return static_cast<int>(ages.size()); }
    // Seconds into the current cycle.
    float time() const { return cycleTime; }
    // Seconds of life left of each live particle (a backend places and fades them by it).
    const std::vector<float>& ParticleLifeLeft() const { return ages; }

    ParticleSystem();
    ~ParticleSystem() override;
    void OnEnable() override;
    void OnDisable() override;

    static void Describe(FieldSet<ParticleSystem>& f);

    // Advances every enabled system; run once per frame by the player loop.
    static void SimulateAll(float deltaTime, float unscaledDeltaTime);

private:
    enum class State : std::uint8_t { Stopped, Playing, Stopping, Paused };
    template <class Fn>
    void ForEach(bool withChildren, Fn&& fn);
    void PlaySelf();
    void Step(float dt);
    void Spawn(int n);

    static constexpr int kReservedParticles = 1024;
    static inline std::vector<ParticleSystem*> enabledSystems;
    static inline std::size_t existingSystems = 0;
    State state = State::Stopped;
    State stateBeforePause = State::Stopped;
    bool emittingThisCycle = true;
    float delayLeft = 0.0f;
    float cycleTime = 0.0f;
    float emitAccumulator = 0.0f;
    float distanceAccumulator = 0.0f;
    bool haveLastPosition = false;
    Vector3 lastPosition;
    std::vector<float> ages;  // per live particle: seconds left
    std::vector<int> burstCyclesDone;
};

// Draws a particle system; its sorting order places UI effects among canvases.
class ParticleSystemRenderer final : public Renderer {
public:
    static void Describe(FieldSet<ParticleSystemRenderer>& f);

protected:
    RenderKind Kind() const override { return RenderKind::Particles; }
};

}  // namespace platform
