#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

namespace platform {

// Callbacks of the outside services, delivered on the main thread at one fixed point of the frame (the input
// phase), never inside the call that caused them. Posting is thread-safe, as an SDK may answer from its own
// thread; a callback posted while the queue is draining runs at the next drain.
class ServiceCallbackQueue {
public:
    using Callback = std::function<void()>;

    ServiceCallbackQueue();
    ~ServiceCallbackQueue();
    ServiceCallbackQueue(const ServiceCallbackQueue&) = delete;
    ServiceCallbackQueue& operator=(const ServiceCallbackQueue&) = delete;

    // The queue of the running engine: the last one constructed and not yet destroyed.
    static ServiceCallbackQueue* Current() { return current; }

    // At the next drain.
    void Post(Callback callback) { PostAfterFrames(1, std::move(callback)); }
    // At the first drain once `seconds` of unscaled time have passed (and never before the next drain).
    void PostAfter(double seconds, Callback callback);
    // At the n-th drain from now (n below 1 counts as 1).
    void PostAfterFrames(int frames, Callback callback);

    // Main thread, once per frame. Runs the due callbacks in the order they were posted; an exception from one is
    // logged and the others still run.
    void Drain();

    std::size_t PendingCount() const;
    std::uint64_t DrainCount() const { return drains; }

private:
    struct Entry {
        std::uint64_t sequence;
        std::uint64_t dueDrain;
        double dueTime;
        Callback callback;
    };
    void Push(std::uint64_t afterDrains, double dueTime, Callback callback);

    static inline ServiceCallbackQueue* current = nullptr;
    ServiceCallbackQueue* previous = nullptr;
    mutable std::mutex mutex;
    std::vector<Entry> entries;
    std::vector<Entry> running;
    std::uint64_t nextSequence = 0;
    std::uint64_t drains = 0;
};

}  // namespace platform
