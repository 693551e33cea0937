#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

class IClock;

// Fixed places in the frame where platform modules (physics, input, async runner, routines, tweens, rendering)
// run their work. Behaviours' own callbacks run between them; the full order is:
//   fixed steps: PreFixedUpdate, behaviours' FixedUpdate, PhysicsStep, AfterFixedStep   (0..n per frame)
//   Input, AsyncRunner, behaviours' Update (by execution order), AfterUpdate, Tweens,
//   behaviours' LateUpdate, Render, EndOfFrame, then deferred destruction.
enum class LoopPhase : std::uint8_t {
    PreFixedUpdate,
    PhysicsStep,
    AfterFixedStep,
    Input,
    AsyncRunner,
    AfterUpdate,
    Tweens,
    Render,
    EndOfFrame,
    Count
};

// Owns the frame: advances time from the injected clock and runs every phase in one fixed order.
class PlayerLoop {
public:
    using Hook = std::function<void()>;
    using HookId = std::uint64_t;

    explicit PlayerLoop(IClock& clock);
    ~PlayerLoop();
    PlayerLoop(const PlayerLoop&) = delete;
    PlayerLoop& operator=(const PlayerLoop&) = delete;

    // The loop that is running the game (the last one constructed and not yet destroyed).
    static PlayerLoop* Current() { return current; }

    // Hooks in one phase run by ascending `order`, then in registration order.
    HookId AddHook(LoopPhase phase, int order, Hook hook);
    void RemoveHook(HookId id);

    // Runs exactly one frame.
    void RunFrame();
    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) RunFrame();
    }

    // Number of fixed steps run in the current frame so far.
    int FixedStepsThisFrame() const { return fixedStepsThisFrame; }

private:
    struct HookEntry {
        HookId id;
        int order;
        Hook hook;
    };
    void RunPhase(LoopPhase phase);
    void FixedStep();

    static inline PlayerLoop* current = nullptr;
    PlayerLoop* previous = nullptr;
    IClock& clock;
    std::array<std::vector<HookEntry>, static_cast<std::size_t>(LoopPhase::Count)> hooks;
    HookId nextHookId = 1;
    double fixedAccumulator = 0.0;
    int fixedStepsThisFrame = 0;
};

}  // namespace platform
