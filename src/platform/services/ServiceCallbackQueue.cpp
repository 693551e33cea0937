/*
 * Every post ends in Push, which stamps an entry with the earliest drain and the earliest unscaled
 * time it may run at. Drain moves the due entries out under the mutex and calls them after
 * releasing it.
 */
#include "platform/services/ServiceCallbackQueue.h"

#include <algorithm>
#include <exception>

#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"

namespace platform {

namespace {
// Slack for float frame deltas adding up to a round delay.
constexpr double kDueTolerance = 1e-6;
}  // namespace

ServiceCallbackQueue::ServiceCallbackQueue() : previous(current) {
    current = this;
}

ServiceCallbackQueue::~ServiceCallbackQueue() {
    if (current == this) current = previous;
}

void ServiceCallbackQueue::PostAfter(double seconds, Callback callback) {
    Push(1, Time::UnscaledTime() + std::max(seconds, 0.0), std::move(callback));
}

void ServiceCallbackQueue::PostAfterFrames(int frames, Callback callback) {
    Push(static_cast<std::uint64_t>(std::max(frames, 1)), 0.0, std::move(callback));
}

void ServiceCallbackQueue::Push(std::uint64_t afterDrains, double dueTime, Callback callback) {
    std::lock_guard lock(mutex);
    // The stamp counts from the drains already begun: with drains at 4, a wait of 2 frames gives
    // 6, so the entry runs at the second drain from now.
    entries.push_back(Entry{nextSequence++, drains + afterDrains, dueTime, std::move(callback)});
}

void ServiceCallbackQueue::Drain() {
    const double now = Time::UnscaledTime();
    {
        std::lock_guard lock(mutex);
        // Counted before the due test, so an entry posted for one drain ahead is due in this one.
        ++drains;
        auto due = [&](const Entry& e) { return e.dueDrain <= drains && e.dueTime <= now + kDueTolerance; };
        // Entries stay in posting order: stable_partition keeps it on both sides.
        auto split = std::stable_partition(entries.begin(), entries.end(), [&](const Entry& e) { return !due(e); });
        // Moved out so that callbacks run without the lock; one that posts would otherwise lock a
        // mutex its own thread already holds.
        running.assign(std::make_move_iterator(split), std::make_move_iterator(entries.end()));
        entries.erase(split, entries.end());
    }
    for (Entry& entry : running) {
        try {
            entry.callback();
        } catch (...) {
            Debug::LogException(std::current_exception());
        }
    }
    running.clear();
}

std::size_t ServiceCallbackQueue::PendingCount() const {
    std::lock_guard lock(mutex);
    return entries.size();
}

}  // namespace platform
