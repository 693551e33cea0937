/*
 * Simulates particle systems as lists of remaining lifetimes: ages holds one number per live
 * particle, with no position or speed. Play, Stop, Pause and Clear change the state of one system
 * or of those below it too. SimulateAll steps the enabled systems, which OnEnable and OnDisable
 * keep in a shared list. Step ages the particles, then emits by time, distance and bursts through
 * Spawn. Stop goes through Stopping while particles remain; a one-shot system that ends by itself
 * stays Playing until they are gone.
 */
#include "platform/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/assets/FieldDescription.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RoomForAll.h"
#include "platform/engine/Transform.h"

namespace platform {

template <class Fn>
void ParticleSystem::ForEach(bool withChildren, Fn&& fn) {
    if (!withChildren) {
        fn(*this);
        return;
    }
    // Every system at or below this object, active or not (as the engine does). Effects start and stop every
    // frame, so the list reuses one buffer; a call made from inside `fn` gets its own.
    static std::vector<ParticleSystem*> shared;
    static bool sharedInUse = false;
    std::vector<ParticleSystem*> own;
    // Only the outermost call takes the shared buffer; a nested one clearing it would break the
    // loop still running over it.
    const bool useShared = !sharedInUse;
    std::vector<ParticleSystem*>& systems = useShared ? shared : own;
    systems.clear();
    gameObject()->GetComponentsInChildren<ParticleSystem>(systems, true);
    // Gives the buffer back on the way out, also when fn throws; a nested call leaves the flag
    // alone.
    struct Release {
        bool active;
        ~Release() {
            if (active) sharedInUse = false;
        }
    } release{useShared};
    if (useShared) sharedInUse = true;
    for (ParticleSystem* p : systems)
        fn(*p);
}

void ParticleSystem::PlaySelf() {
    // A system paused while playing just resumes here, with its cycle and particles kept; one
    // paused while stopping or stopped goes on to a new cycle.
    if (state == State::Paused) state = stateBeforePause;
    if (state == State::Playing) return;
    state = State::Playing;
    emittingThisCycle = true;
    cycleTime = 0.0f;
    delayLeft = main.startDelay;
    emitAccumulator = 0.0f;
    distanceAccumulator = 0.0f;
    haveLastPosition = false;
    burstCyclesDone.assign(emission.bursts.size(), 0);
}

void ParticleSystem::Play(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& p) { p.PlaySelf(); });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    ForEach(withChildren, [behavior](ParticleSystem& p) {
        // Cleared first, so the tests below find no particles and go straight to Stopped;
        // otherwise live ones age out in Stopping.
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) p.ages.clear();
        if (p.state == State::Playing || p.state == State::Paused)
            p.state = p.ages.empty() ? State::Stopped : State::Stopping;
        if (p.state == State::Stopping && p.ages.empty()) p.state = State::Stopped;
        p.cycleTime = 0.0f;
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& p) {
        if (p.state == State::Paused) return;
        p.stateBeforePause = p.state;
        p.state = State::Paused;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& p) {
        p.ages.clear();
        // A playing system stays Playing and goes on emitting.
        if (p.state == State::Stopping) p.state = State::Stopped;
    });
}

void ParticleSystem::Emit(int count) {
    Spawn(count);
}

void ParticleSystem::ReserveParticles(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& p) {
        // Reserves the whole maximum, where OnEnable stops at kReservedParticles.
        p.ages.reserve(static_cast<std::size_t>(std::max(p.main.maxParticles, 0)));
        p.burstCyclesDone.reserve(p.emission.bursts.size());
    });
}

void ParticleSystem::Simulate(float seconds, bool withChildren, bool restart) {
    ForEach(withChildren, [seconds, restart](ParticleSystem& p) {
        // Without a restart, a paused or stopped system stays as it is, since Step returns at
        // once.
        if (restart) {
            p.ages.clear();
            p.state = State::Stopped;
            p.PlaySelf();
        }
        // Small steps keep bursts and deaths in order.
        for (float left = seconds; left > 0.0f; left -= 0.02f)
            p.Step(std::min(left, 0.02f));
    });
}

// Particles beyond maxParticles are dropped, not saved for later: with a maximum of 10 and 8
// alive, a request for 5 adds 2.
void ParticleSystem::Spawn(int n) {
    const int room = std::max(0, main.maxParticles - static_cast<int>(ages.size()));
    n = std::min(n, room);
    if (n <= 0 || main.startLifetime <= 0.0f) return;
    ages.insert(ages.end(), static_cast<std::size_t>(n), main.startLifetime);
}

void ParticleSystem::Step(float dt) {
    if (state == State::Paused || state == State::Stopped) return;
    dt *= std::max(main.simulationSpeed, 0.0f);
    // Existing particles age before new ones are added, so a new one keeps its full lifetime until
    // the next step.
    for (float& a : ages)
        a -= dt;
    ages.erase(std::remove_if(ages.begin(), ages.end(), [](float a) { return a <= 0.0f; }), ages.end());

    if (state == State::Stopping) {
        if (ages.empty()) state = State::Stopped;
        return;
    }
    if (delayLeft > 0.0f) {
        delayLeft -= dt;
        if (delayLeft > 0.0f) return;
        // Only the time past the delay counts for emission: 0.01 s left and a step of 0.02 s leave
        // 0.01 s.
        dt = -delayLeft;
        delayLeft = 0.0f;
    }
    if (!emittingThisCycle) {
        // A finished one-shot system waits for its particles, then stops.
        if (ages.empty()) state = State::Stopped;
        return;
    }

    const float duration = std::max(main.duration, 0.0001f);
    const float from = cycleTime, to = cycleTime + dt;
    if (emission.enabled) {
        // A one-shot cycle emits over time only up to its end: from 4.9 with a step of 0.2 and a
        // duration of 5, 0.1 s counts.
        emitAccumulator += emission.rateOverTime * (std::min(to, main.loop ? to : duration) - from);
        const Vector3 position = transform()->Position();
        // The first emitting step after a start only records the position, so movement made before
        // it emits nothing.
        if (haveLastPosition && emission.rateOverDistance > 0.0f)
            distanceAccumulator += emission.rateOverDistance * Vector3::Distance(position, lastPosition);
        lastPosition = position;
        haveLastPosition = true;
        const int fromTime = static_cast<int>(std::floor(emitAccumulator));
        const int fromDistance = static_cast<int>(std::floor(distanceAccumulator));
        // The fraction stays for later steps: a rate of 10 adds 0.2 per 0.02 s step, so about
        // every fifth step spawns one.
        emitAccumulator -= static_cast<float>(fromTime);
        distanceAccumulator -= static_cast<float>(fromDistance);
        Spawn(fromTime + fromDistance);
        if (burstCyclesDone.size() != emission.bursts.size()) burstCyclesDone.assign(emission.bursts.size(), 0);
        for (std::size_t i = 0; i < emission.bursts.size(); ++i) {
            const ParticleBurst& b = emission.bursts[i];
            int& done = burstCyclesDone[i];
            while (b.cycleCount == 0 || done < b.cycleCount) {
                // With time 1 and interval 0.5, repeats fall at 1, 1.5 and 2. A cycleCount of 0
                // repeats to the end of the cycle, and the 0.01 floor keeps the due time rising so
                // that the loop ends.
                const float at = b.time + static_cast<float>(done) * std::max(b.repeatInterval, 0.01f);
                if (at > duration || at > to) break;  // past the cycle, or not due yet
                Spawn(b.count);
                ++done;
            }
        }
    }
    cycleTime = to;
    if (cycleTime >= duration) {
        if (main.loop) {
            // The overshoot carries over, so a step from 4.9 to 5.1 with a duration of 5 starts
            // the next cycle at 0.1.
            cycleTime = std::fmod(cycleTime, duration);
            burstCyclesDone.assign(emission.bursts.size(), 0);
        } else {
            cycleTime = duration;
            emittingThisCycle = false;
            if (ages.empty()) state = State::Stopped;
        }
    }
}

// Never left in the list of enabled ones, however the object went.
ParticleSystem::ParticleSystem() {
    // OnEnable adds a system at most once, so the count of existing systems bounds the list's
    // size.
    RoomForAll(enabledSystems, ++existingSystems);
}

ParticleSystem::~ParticleSystem() {
    --existingSystems;
    enabledSystems.erase(std::remove(enabledSystems.begin(), enabledSystems.end(), this), enabledSystems.end());
}

void ParticleSystem::OnEnable() {
    if (std::find(enabledSystems.begin(), enabledSystems.end(), this) == enabledSystems.end())
        enabledSystems.push_back(this);
    // Room for the usual particle counts now, so that playing later allocates nothing.
    ages.reserve(static_cast<std::size_t>(std::clamp(main.maxParticles, 0, kReservedParticles)));
    if (burstCyclesDone.size() != emission.bursts.size()) burstCyclesDone.assign(emission.bursts.size(), 0);
    // Plays on each enable, not only the first, since OnDisable leaves the state Stopped.
    if (main.playOnAwake) PlaySelf();
}

void ParticleSystem::OnDisable() {
    enabledSystems.erase(std::remove(enabledSystems.begin(), enabledSystems.end(), this), enabledSystems.end());
    ages.clear();
    state = State::Stopped;
}

void ParticleSystem::SimulateAll(float deltaTime, float unscaledDeltaTime) {
    for (std::size_t i = 0; i < enabledSystems.size(); ++i) {
        ParticleSystem* p = enabledSystems[i];
        p->Step(p->main.useUnscaledTime ? unscaledDeltaTime : deltaTime);
    }
}

}  // namespace platform

namespace platform {

void ParticleBurst::Describe(FieldSet<ParticleBurst>& f) {
    f.Field("time", &ParticleBurst::time)
        .Field("count", &ParticleBurst::count)
        .Field("cycleCount", &ParticleBurst::cycleCount)
        .Field("repeatInterval", &ParticleBurst::repeatInterval);
}

void ParticleSystem::MainModule::Describe(FieldSet<MainModule>& f) {
    f.Field("duration", &MainModule::duration)
        .Field("loop", &MainModule::loop)
        .Field("startDelay", &MainModule::startDelay)
        .Field("startLifetime", &MainModule::startLifetime)
        .Field("startSpeed", &MainModule::startSpeed)
        .Field("startSize", &MainModule::startSize)
        .Field("startColor", &MainModule::startColor)
        .Field("simulationSpeed", &MainModule::simulationSpeed)
        .Field("playOnAwake", &MainModule::playOnAwake)
        .Field("useUnscaledTime", &MainModule::useUnscaledTime)
        .Field("maxParticles", &MainModule::maxParticles);
}

void ParticleSystem::EmissionModule::Describe(FieldSet<EmissionModule>& f) {
    f.Field("enabled", &EmissionModule::enabled)
        .Field("rateOverTime", &EmissionModule::rateOverTime)
        .Field("rateOverDistance", &EmissionModule::rateOverDistance)
        .Field("bursts", &EmissionModule::bursts);
}

void ParticleSystem::Describe(FieldSet<ParticleSystem>& f) {
    f.Field("main", &ParticleSystem::main).Field("emission", &ParticleSystem::emission);
}

void ParticleSystemRenderer::Describe(FieldSet<ParticleSystemRenderer>& f) {
    // Adds no field of its own to those of Renderer.
    f.Base<Renderer>();
}

}  // namespace platform
