/*
 * Runs index loops on a small pool of threads fed by a fixed ring behind one mutex. Schedule marks
 * the handle as pending and pushes the work; a worker pops it, runs its indices in order and calls
 * Finish, which sets the flag Complete waits for. With the ring full, the loop has already run on
 * the calling thread when Schedule returns.
 */
#include "platform/tasks/JobSystem.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <thread>
#include <vector>

namespace platform {

namespace {

struct Work {
    IJobParallelFor* job = nullptr;
    int length = 0;
    JobHandle* handle = nullptr;
};

void RunWork(const Work& work) {
    for (int i = 0; i < work.length; ++i)
        work.job->Execute(i);
    JobSystem::Finish(*work.handle);
}

// A fixed ring of pending work, so scheduling never allocates; when it is full the caller runs the job itself.
class Workers {
public:
    static Workers& Instance() {
        static Workers workers;
        return workers;
    }

    ~Workers() {
        {
            // Set under the lock, so a worker cannot test the flag, miss the change and then sleep
            // through the notification.
            std::lock_guard<std::mutex> lock(mutex);
            stopping = true;
        }
        wake.notify_all();
        for (std::thread& t : threads)
            t.join();
    }

    bool Push(const Work& work) {
        {
            std::lock_guard<std::mutex> lock(mutex);
            if (count == queue.size()) return false;
            // The tail is derived from head and count: head 62 with 3 pending gives 65 % 64, slot
            // 1.
            queue[(head + count) % queue.size()] = work;
            ++count;
        }
        wake.notify_one();
        return true;
    }

    int Count() const { return static_cast<int>(threads.size()); }

private:
    Workers() {
        const unsigned hardware = std::thread::hardware_concurrency();
        // 4 hardware threads give 1 worker, 8 or more give 2, and an unknown count, reported as 0,
        // still gives 1.
        const int n = std::clamp(static_cast<int>(hardware) / 4, 1, 2);
        for (int i = 0; i < n; ++i)
            threads.emplace_back([this] { Run(); });
    }

    void Run() {
        for (;;) {
            Work work;
            {
                std::unique_lock<std::mutex> lock(mutex);
                wake.wait(lock, [this] { return stopping || count > 0; });
                // An empty ring here means stopping is set, so work still pending at shutdown runs
                // before the thread exits.
                if (count == 0) return;
                work = queue[head];
                head = (head + 1) % queue.size();
                --count;
            }
            RunWork(work);
        }
    }

    std::mutex mutex;
    std::condition_variable wake;
    std::array<Work, 64> queue{};
    std::size_t head = 0;
    std::size_t count = 0;
    bool stopping = false;
    std::vector<std::thread> threads;
};

}  // namespace

void JobSystem::Finish(JobHandle& handle) {
    {
        std::lock_guard<std::mutex> lock(handle.mutex);
        handle.done.store(true, std::memory_order_release);
    }
    handle.finished.notify_all();
}

void JobHandle::Complete() {
    if (!scheduled) return;
    std::unique_lock<std::mutex> lock(mutex);
    finished.wait(lock, [this] { return done.load(std::memory_order_acquire); });
    scheduled = false;
}

void JobSystem::Schedule(IJobParallelFor& job, int length, JobHandle& handle) {
    if (handle.scheduled) throw std::logic_error("JobSystem::Schedule: the handle still tracks a scheduled job");
    // Cleared before the push; a true left from the handle's previous job would let Complete
    // return at once.
    handle.done.store(false, std::memory_order_relaxed);
    handle.scheduled = true;
    // A negative length becomes 0: Execute is not called, yet the handle still finishes.
    const Work work{&job, std::max(length, 0), &handle};
    if (!Workers::Instance().Push(work)) RunWork(work);
}

int JobSystem::WorkerCount() {
    return Workers::Instance().Count();
}

}  // namespace platform
