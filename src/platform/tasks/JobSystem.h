#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>

namespace platform {

// Work run over an index range on a worker thread. The job reads and writes only its own data until the main
// thread completes it.
class IJobParallelFor {
public:
    virtual ~IJobParallelFor() = default;
    virtual void Execute(int index) = 0;
};

// Tracks one scheduled job. Owned by whoever schedules (no allocation per job); must outlive the job, so complete
// it before destroying it.
class JobHandle {
public:
    JobHandle() = default;
    JobHandle(const JobHandle&) = delete;
    JobHandle& operator=(const JobHandle&) = delete;
    ~JobHandle() { Complete(); }

    // Scheduled and not yet completed by the main thread.
    bool IsScheduled() const { return scheduled; }
    // The worker has finished (true when nothing is scheduled). Game logic that must stay deterministic waits with
    // Complete() at its due point instead of branching on this.
    bool IsCompleted() const { return !scheduled || done.load(std::memory_order_acquire); }
    // Waits for the worker to finish; afterwards the job's data belongs to the caller again.
    void Complete();

private:
    friend class JobSystem;

    bool scheduled = false;
    std::atomic<bool> done{false};
    std::mutex mutex;
    std::condition_variable finished;
};

// A few worker threads that run jobs in the order they were scheduled. Workers start on first use and stop at
// exit.
class JobSystem {
public:
    // Runs job.Execute(0 .. length - 1) on one worker. The handle must not track another job still scheduled.
    static void Schedule(IJobParallelFor& job, int length, JobHandle& handle);
    // Worker threads (at least one).
    static int WorkerCount();
    // Called by the worker that ran the job.
    static void Finish(JobHandle& handle);
};

}  // namespace platform
