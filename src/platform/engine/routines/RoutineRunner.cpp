/*
 * Resumes coroutine routines held in a table of slots, each one when the wait it last yielded is
 * over. Start fills a slot and Run steps it, then either frees the slot or files a reference to it
 * in the list that fits its innermost wait; the three loop hooks walk those lists and call Run
 * again. A reference pairs the slot index with a generation, so entries left by a stopped routine
 * are skipped when met, not searched for. Stepping a routine can re-enter the runner and grow the
 * table, so slot references must not be held across it.
 */
#include "platform/engine/routines/RoutineRunner.h"

#include <stdexcept>
#include <utility>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Time.h"
#include "platform/tasks/UnobservedErrors.h"

namespace platform {

namespace {

constexpr std::size_t kInitialCapacity = 64;
// Absorbs rounding in summed frame times: ten steps of 0.1 added as doubles end just below 1.0,
// and without the slack a one-second wait would last one frame more.
constexpr double kWaitTolerance = 1e-6;

// Looks up the runner at call time because the hook stays installed after a runner is destroyed;
// with no current runner it does nothing.
void StopHostRoutines(Behaviour* host) {
    if (RoutineRunner* runner = RoutineRunner::Current()) runner->StopAll(host);
}

}  // namespace

RoutineRunner::RoutineRunner() : previous(current) {
    slots.reserve(kInitialCapacity);
    freeSlots.reserve(kInitialCapacity);
    for (auto* list :
         {&updateWaits, &updateIncoming, &fixedIncoming, &fixedProcessing, &endOfFrameIncoming, &endOfFrameProcessing})
        list->reserve(kInitialCapacity);
    current = this;
    Behaviour::routineHostStopped = StopHostRoutines;
}

RoutineRunner::~RoutineRunner() {
    if (current == this) current = previous;
    // Frames may run destructors that call back into the runner: empty each slot before letting its frame go.
    for (std::uint32_t i = 0; i < slots.size(); ++i)
        if (slots[i].inUse) {
            slots[i].stopped = true;
            Free(i);
        }
}

// Both checks come before a slot is taken, so a refused routine changes nothing. The returned
// handle may already be done, since a body without a yield finishes inside this call.
Routine RoutineRunner::Start(const Behaviour* host, Routine routine) {
    if (!routine) return {};
    if (routine.Started()) throw std::logic_error("routine already started");
    std::uint32_t index;
    if (!freeSlots.empty()) {
        index = freeSlots.back();
        freeSlots.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots.size());
        slots.emplace_back();
    }
    Slot& slot = slots[index];
    slot.root = routine;
    slot.host = host;
    slot.inUse = true;
    slot.stopped = false;
    ++running;
    Run(index);
    return routine;
}

void RoutineRunner::Stop(const Routine& routine) {
    if (!routine || running == 0) return;
    for (std::uint32_t i = 0; i < slots.size(); ++i) {
        Slot& slot = slots[i];
        if (!slot.inUse || slot.stopped || !(slot.root == routine)) continue;
        slot.stopped = true;
        // A routine that is being stepped must not lose its coroutine frame under its own feet:
        // only the flag is set here, and Run frees the slot once Drive has returned.
        if (!slot.driving) Free(i);
        return;
    }
}

void RoutineRunner::StopAll(const Behaviour* host) {
    if (running == 0) return;
    for (std::uint32_t i = 0; i < slots.size(); ++i) {
        Slot& slot = slots[i];
        if (!slot.inUse || slot.stopped || slot.host != host) continue;
        slot.stopped = true;
        if (!slot.driving) Free(i);
    }
}

// Finds the innermost routine, whose yield decides when the whole chain continues. If A runs B and
// B yields WaitForSeconds, the leaf is B; if B waits on a routine started elsewhere, the leaf is
// still B, as that one has its own slot.
RoutineRunner::Promise& RoutineRunner::Leaf(Promise& root) {
    Promise* p = &root;
    while (p->current.kind == RoutineYieldKind::Routine && !p->nestedExternal && !p->nested.frame.done())
        p = &p->nested.frame.promise();
    return *p;
}

bool RoutineRunner::Live(SlotRef ref) const {
    const Slot& slot = slots[ref.index];
    return slot.inUse && !slot.stopped && slot.generation == ref.generation;
}

void RoutineRunner::Run(std::uint32_t index) {
    slots[index].driving = true;
    // The promise lives in the coroutine frame, not in the slot, so this reference survives a
    // growing table.
    Promise& root = slots[index].root.frame.promise();
    Drive(index, root);
    // Slots may have moved while the routine ran (it may start others).
    Slot& slot = slots[index];
    slot.driving = false;
    bool done = slot.root.frame.done();
    // Must precede Free, which may destroy the frame that holds the error.
    if (done && root.error) ReportUnobservedError(root.error);
    if (done || slot.stopped)
        Free(index);
    else
        Schedule(index);
}

// Steps the innermost routine and climbs back up as children end, all in one call. Say A waits on
// B and B on a frame: B is resumed, and if it yields again both calls return; if it ends, the loop
// goes on to resume A at once. A fresh nested yield also loops, so the child's first step isn't
// delayed by a frame.
void RoutineRunner::Drive(std::uint32_t index, Promise& promise) {
    for (;;) {
        if (promise.current.kind == RoutineYieldKind::Routine) {
            Routine& child = promise.nested;
            if (promise.nestedExternal) {
                // A routine with its own slot is never stepped from here, only checked for its end
                // or its stop.
                if (!child.Done() && !child.Stopped()) return;
            } else if (!child.frame.done()) {
                Drive(index, child.frame.promise());
                if (slots[index].stopped || !child.frame.done()) return;
            }
        }
        promise.started = true;
        Routine::Handle::from_promise(promise).resume();
        if (slots[index].stopped || Routine::Handle::from_promise(promise).done()) return;
        if (promise.current.kind != RoutineYieldKind::Routine) return;
    }
}

void RoutineRunner::Schedule(std::uint32_t index) {
    Slot& slot = slots[index];
    SlotRef ref{index, slot.generation};
    switch (Leaf(slot.root.frame.promise()).current.kind) {
        case RoutineYieldKind::WaitForFixedUpdate:
            fixedIncoming.push_back(ref);
            return;
        case RoutineYieldKind::WaitForEndOfFrame:
            endOfFrameIncoming.push_back(ref);
            return;
        case RoutineYieldKind::None:
        case RoutineYieldKind::NextFrame:
        case RoutineYieldKind::WaitForSeconds:
        case RoutineYieldKind::WaitForSecondsRealtime:
        case RoutineYieldKind::WaitUntil:
        case RoutineYieldKind::Routine:
            // One set of timing fields per slot is enough, because only the leaf is waiting; each
            // new wait restarts them.
            slot.yieldFrame = Time::FrameCount();
            slot.elapsed = 0.0;
            slot.realtimeStart = Time::RealtimeSinceStartup();
            updateIncoming.push_back(ref);
            return;
    }
    throw std::out_of_range("RoutineYieldKind");
}

void RoutineRunner::Free(std::uint32_t index) {
    Slot& slot = slots[index];
    Routine released = std::move(slot.root);
    // The mark lets routines waiting on this handle come due, although the body never reaches its
    // end.
    if (slot.stopped && !released.Done()) released.frame.promise().stopped = true;
    slot.inUse = false;
    slot.stopped = false;
    slot.driving = false;
    slot.host = nullptr;
    // Outdates the references to this slot still sitting in wait lists, so they can't resume the
    // next routine that gets it.
    ++slot.generation;
    freeSlots.push_back(index);
    --running;
    // `released` may free the frame here, after the slot is consistent again.
}

bool RoutineRunner::Due(Slot& slot, Promise& leaf) {
    if (Time::FrameCount() <= slot.yieldFrame) return false;
    switch (leaf.current.kind) {
        case RoutineYieldKind::WaitForSeconds:
            // Adds up once per frame after the yield: 0.1 seconds yielded in frame 10 with deltas
            // of 0.05 reaches 0.05 in frame 11 and is due in frame 12.
            slot.elapsed += Time::DeltaTime();
            return slot.elapsed >= leaf.current.seconds - kWaitTolerance;
        case RoutineYieldKind::WaitForSecondsRealtime:
            return Time::RealtimeSinceStartup() - slot.realtimeStart >= leaf.current.seconds - kWaitTolerance;
        case RoutineYieldKind::WaitUntil:
            try {
                return leaf.condition();
            } catch (...) {
                // A throwing predicate counts as due, so that the body is resumed and receives the
                // exception at its yield.
                leaf.injected = std::current_exception();
                return true;
            }
        case RoutineYieldKind::Routine:
            return leaf.nested.Done() || leaf.nested.Stopped();
        default:
            return true;
    }
}

void RoutineRunner::AfterUpdate() {
    updateWaits.insert(updateWaits.end(), updateIncoming.begin(), updateIncoming.end());
    updateIncoming.clear();
    // Resumed routines only add to the incoming lists, so this one is stable while it is walked and compacted.
    std::size_t kept = 0;
    const std::size_t count = updateWaits.size();
    for (std::size_t i = 0; i < count; ++i) {
        SlotRef ref = updateWaits[i];
        if (!Live(ref)) continue;
        Slot& slot = slots[ref.index];
        // Survivors are written back at or before the position being read, which keeps their order
        // and never overwrites an unread entry.
        if (Due(slot, Leaf(slot.root.frame.promise())))
            Run(ref.index);
        else
            updateWaits[kept++] = ref;
    }
    updateWaits.resize(kept);
}

void RoutineRunner::RunPass(std::vector<SlotRef>& incoming, std::vector<SlotRef>& processing) {
    // Waits yielded during this pass go to the (now empty) incoming list: they wait for the next pass.
    processing.swap(incoming);
    // Checked right before each step, since an earlier routine in the same pass may have stopped
    // this one.
    for (std::size_t i = 0; i < processing.size(); ++i)
        if (Live(processing[i])) Run(processing[i].index);
    processing.clear();
}

void RoutineRunner::AfterFixedStep() {
    RunPass(fixedIncoming, fixedProcessing);
}

void RoutineRunner::EndOfFrame() {
    RunPass(endOfFrameIncoming, endOfFrameProcessing);
}

}  // namespace platform
