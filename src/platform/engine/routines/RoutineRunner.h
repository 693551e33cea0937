#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/engine/routines/Routine.h"

namespace platform {

class Behaviour;

// Runs routines for their host behaviours. The owner of the player loop hooks it in:
//   AfterUpdate()    in LoopPhase::AfterUpdate:    nullptr, NextFrame, WaitForSeconds(Realtime), WaitUntil and
//                                                  started routines being waited for; never in the frame they
//                                                  were yielded in;
//   AfterFixedStep() in LoopPhase::AfterFixedStep: WaitForFixedUpdate, after the next physics step;
//   EndOfFrame()     in LoopPhase::EndOfFrame:     WaitForEndOfFrame, at the end of the current frame.
// WaitForSeconds adds up the scaled frame delta from the next frame on, WaitForSecondsRealtime compares the wall
// clock against its start; both are over at `seconds` (within 1e-6).
// A routine's exception ends it (and the routines it is nested in, unless they catch it at their yield) and goes
// to the unobserved-error hook. Stopping a routine drops the runner's hold on it: its frame is freed with the
// last Routine handle, with its pending wait. Destroying the runner stops everything it runs.
// The steady-state frame allocates nothing.
class RoutineRunner {
public:
    RoutineRunner();
    ~RoutineRunner();
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;

    // The runner behaviours start their routines on: the last one constructed and not yet destroyed.
    static RoutineRunner* Current() { return current; }

    // Runs the routine's first step at once (to its first yield) and returns it as its handle. A null routine
    // starts nothing and returns null; a routine started before is a std::logic_error.
    Routine Start(const Behaviour* host, Routine routine);
    // Stops a routine started here (not one nested in it); anything else is ignored. A routine may stop itself or
    // its host's routines: it then ends at its next yield.
    void Stop(const Routine& routine);
    void StopAll(const Behaviour* host);

    void AfterUpdate();
    void AfterFixedStep();
    void EndOfFrame();

    std::size_t RunningCount() const { return running; }

private:
    struct Slot {
        Routine root;
        const Behaviour* host = nullptr;
        std::uint32_t generation = 0;
        bool inUse = false;
        bool stopped = false;
        bool driving = false;
        std::int64_t yieldFrame = 0;
        double elapsed = 0.0;
        double realtimeStart = 0.0;
    };
    struct SlotRef {
        std::uint32_t index;
        std::uint32_t generation;
    };
    using Promise = Routine::promise_type;

    static Promise& Leaf(Promise& root);
    bool Live(SlotRef ref) const;
    bool Due(Slot& slot, Promise& leaf);
    void Run(std::uint32_t index);
    void Drive(std::uint32_t index, Promise& promise);
    void Schedule(std::uint32_t index);
    void Free(std::uint32_t index);
    void RunPass(std::vector<SlotRef>& incoming, std::vector<SlotRef>& processing);

    static inline RoutineRunner* current = nullptr;
    RoutineRunner* previous = nullptr;
    std::vector<Slot> slots;
    std::vector<std::uint32_t> freeSlots;
    std::size_t running = 0;
    std::vector<SlotRef> updateWaits;
    std::vector<SlotRef> updateIncoming;
    std::vector<SlotRef> fixedIncoming;
    std::vector<SlotRef> fixedProcessing;
    std::vector<SlotRef> endOfFrameIncoming;
    std::vector<SlotRef> endOfFrameProcessing;
};

}  // namespace platform
