/*
 * Turns one tick of the clock into one frame: it publishes the deltas in Time, catches up on fixed
 * steps, then alternates the hook phases with the current World's update passes. Time is written
 * before any hook runs, so every phase outside a fixed step reads the same deltas. Hooks are kept
 * sorted as they are added, which makes running a phase a plain walk of its list.
 */
#include "platform/engine/PlayerLoop.h"

#include <algorithm>

#include "platform/engine/Clock.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"

namespace platform {

PlayerLoop::PlayerLoop(IClock& c) : previous(current), clock(c) {
    current = this;
    for (auto& list : hooks) list.reserve(8);
}

PlayerLoop::~PlayerLoop() {
    // A loop destroyed while another one is current leaves `current` alone.
    if (current == this) current = previous;
}

PlayerLoop::HookId PlayerLoop::AddHook(LoopPhase phase, int order, Hook hook) {
    auto& list = hooks[static_cast<std::size_t>(phase)];
    HookId id = nextHookId++;
    // upper_bound lands after entries of equal order, which keeps registration order: with orders
    // 0, 10, 10, a new 10 goes to index 3 and a new 5 to index 1.
    auto pos = std::upper_bound(list.begin(), list.end(), order,
                                [](int o, const HookEntry& e) { return o < e.order; });
    list.insert(pos, HookEntry{id, order, std::move(hook)});
    return id;
}

void PlayerLoop::RemoveHook(HookId id) {
    for (auto& list : hooks) {
        auto it = std::find_if(list.begin(), list.end(), [id](const HookEntry& e) { return e.id == id; });
        if (it != list.end()) {
            list.erase(it);
            return;
        }
    }
}

void PlayerLoop::RunPhase(LoopPhase phase) {
    auto& list = hooks[static_cast<std::size_t>(phase)];
    for (std::size_t i = 0; i < list.size(); ++i) list[i].hook();
}

void PlayerLoop::FixedStep() {
    // While this is set, Time::DeltaTime gives the fixed delta to the hooks and to FixedUpdate.
    Time::inFixedStep = true;
    RunPhase(LoopPhase::PreFixedUpdate);
    if (World* w = World::Current()) w->RunFixedUpdate();
    RunPhase(LoopPhase::PhysicsStep);
    RunPhase(LoopPhase::AfterFixedStep);
    Time::inFixedStep = false;
}

void PlayerLoop::RunFrame() {
    // 1. Time.
    double raw = clock.AdvanceFrame();
    // The upper bound keeps a long stall from asking for ever more fixed steps, and a negative
    // delta counts as 0.
    float unscaled = static_cast<float>(std::clamp(raw, 0.0, static_cast<double>(Time::kMaximumDeltaTime)));
    float scaled = unscaled * Time::timeScale;
    Time::unscaledDeltaTime = unscaled;
    Time::deltaTime = scaled;
    Time::elapsed += scaled;
    Time::unscaledElapsed += unscaled;
    ++Time::frameCount;

    // 2. Fixed steps on scaled time (none while the time scale is 0).
    fixedStepsThisFrame = 0;
    if (Time::timeScale > 0.0f) {
        fixedAccumulator += scaled;
        const double step = Time::kFixedDeltaTime;
        // What is left over carries to the next frame: 0.05 s runs two steps and keeps about 0.01.
        // The 1e-9 lets a sum that rounding left just short of a step still count.
        while (fixedAccumulator + 1e-9 >= step) {
            fixedAccumulator -= step;
            ++fixedStepsThisFrame;
            FixedStep();
        }
    }

    World* w = World::Current();
    // 3-4. Input, async continuations.
    RunPhase(LoopPhase::Input);
    RunPhase(LoopPhase::AsyncRunner);
    // 5-7. Behaviours' Update by execution order (the system registry and the framework come first), routines,
    // tweens.
    if (w) w->RunUpdate();
    RunPhase(LoopPhase::AfterUpdate);
    RunPhase(LoopPhase::Tweens);
    // 8. Late update.
    if (w) w->RunLateUpdate();
    // 9. Rendering callbacks (headless too).
    RunPhase(LoopPhase::Render);
    // 10. End of frame, deferred destruction.
    RunPhase(LoopPhase::EndOfFrame);
    if (w) w->ProcessDestroyQueue();
}

}  // namespace platform
