/*
 * Runs parallel-for jobs on worker threads and checks how a handle follows them from scheduling to
 * completion. The job blocks at its first index until an atomic flag is set, which lets the tests
 * observe a job that is certainly unfinished. The job object is shared between the threads and
 * must outlive its run.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/tasks/JobSystem.h"

namespace {

// Writes every index it runs over, slowly, and notes the thread it ran on.
struct SlowFill final : platform::IJobParallelFor {
    // Must be sized to at least the scheduled count beforehand, since Execute writes by index
    // without a bounds check.
    std::vector<int> values;
    // Atomic because one thread sets it while a worker spins on it.
    std::atomic<bool> release{false};
    std::thread::id ranOn;
    void Execute(int index) override {
        if (index == 0) {
            ranOn = std::this_thread::get_id();
            while (!release.load()) std::this_thread::yield();
        }
        values[static_cast<std::size_t>(index)] = index * 2;
    }
};

}  // namespace

TEST(JobSystemTest, AJobRunsOnAWorkerAndCompleteWaitsUntilItIsDone) {
    SlowFill job;
    job.values.assign(1000, -1);
    platform::JobHandle handle;
    EXPECT_TRUE(handle.IsCompleted()) << "nothing scheduled yet";
    platform::JobSystem::Schedule(job, 1000, handle);
    EXPECT_TRUE(handle.IsScheduled());
    EXPECT_FALSE(handle.IsCompleted()) << "held at its first index";
    // Complete blocks this thread, so another one has to release the job or the wait would never
    // end.
    std::thread releaser([&job] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        job.release = true;
    });
    handle.Complete();
    // Destroying a thread that is still joinable would call std::terminate.
    releaser.join();
    EXPECT_FALSE(handle.IsScheduled());
    EXPECT_TRUE(handle.IsCompleted());
    EXPECT_NE(job.ranOn, std::this_thread::get_id());
    for (int i = 0; i < 1000; ++i)
        ASSERT_EQ(job.values[static_cast<std::size_t>(i)], i * 2) << i;
    EXPECT_GE(platform::JobSystem::WorkerCount(), 1);
}

TEST(JobSystemTest, AHandleTracksOneJobAtATime) {
    SlowFill job;
    job.values.assign(4, 0);
    platform::JobHandle handle;
    platform::JobSystem::Schedule(job, 4, handle);
    // The job is still held at index 0, so the handle is certainly busy and the refusal does not
    // depend on timing.
    EXPECT_THROW(platform::JobSystem::Schedule(job, 4, handle), std::logic_error);
    job.release = true;
    handle.Complete();
    handle.Complete();  // a second wait returns at once
    // Completed, the handle takes the next job.
    job.release = false;
    platform::JobSystem::Schedule(job, 4, handle);
    job.release = true;
    handle.Complete();
    EXPECT_EQ(job.values[3], 6);
}
