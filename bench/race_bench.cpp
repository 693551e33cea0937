// Plays one whole race headless with the autoplay finger, from boot to the end of the evaluation: level 2, or the
// level given as the only argument (a late one has every kind of hazard on its course).
// Reports the wall time from boot to the first race frame, game frames per second of wall time during the
// race, and heap allocations per race frame after a ten-second warm-up.
#include "AllocationCounter.h"
#include "RaceBoot.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "game/race/inrace/InRaceBaseSystem.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

}  // namespace

int main(int argc, char** argv) {
    const int level = argc > 1 ? std::atoi(argv[1]) : 2;
    if (level < 1 || level > 120) {
        std::fprintf(stderr, "race_bench: the level is 1 to 120, not %s\n", argv[1]);
        return 2;
    }
    constexpr int kWarmUpFrames = 600;  // ten seconds: every kind of effect and sound of the course has been used once
    constexpr int kMaxFrames = 60 * 60 * 5;

    const Clock::time_point boot = Clock::now();
    bench::RaceBoot game("race-bench", level, kMaxFrames);
    const Clock::time_point firstRaceFrame = Clock::now();
    if (!game.RaceStarted()) {
        std::fprintf(stderr, "race_bench: the race never started\n");
        return 1;
    }

    // Driving: from the warm-up to the frame the end of the race is detected. Then the end flow: the car
    // comes to rest, the result form, the reward flight, the next level's load.
    int raceFrames = 0;
    long long allocationsAtWarmUp = 0;
    long long allocationsAtEnd = -1;
    int drivingFrames = 0;
    while (game.Log().Races().empty() && game.Frames() < kMaxFrames) {
        const long long allocationsBefore = bench::allocations.load();
        // With RACE_BENCH_ALLOCATIONS set, each allocation of a driving frame after the warm-up prints its stack.
        if (raceFrames >= kWarmUpFrames && allocationsAtEnd < 0 && std::getenv("RACE_BENCH_ALLOCATIONS"))
            bench::allocationHook = &bench::PrintAllocationBacktrace;
        game.RunFrame();
        bench::allocationHook = nullptr;
        if (++raceFrames == kWarmUpFrames) allocationsAtWarmUp = bench::allocations.load();
        const game::InRaceBaseSystem* race = game::InRaceBaseSystem::Get();
        // The frame that sees the end starts the evaluation (the result's report, its forms): it is end flow.
        if (allocationsAtEnd < 0 && race && race->IsRaceComplete()) {
            allocationsAtEnd = allocationsBefore;
            drivingFrames = raceFrames - 1 - kWarmUpFrames;
        }
    }
    const Clock::time_point end = Clock::now();
    if (game.Log().Races().empty() || allocationsAtEnd < 0) {
        std::fprintf(stderr, "race_bench: the race never ended\n");
        return 1;
    }
    std::printf("%s\n", game.Log().Races().front().Line().c_str());
    std::printf("boot_to_first_race_frame_s=%.3f\n", Seconds(boot, firstRaceFrame));
    std::printf("race_frames=%d game_frames_per_wall_second=%.0f\n", raceFrames,
                raceFrames / Seconds(firstRaceFrame, end));
    std::printf("driving: allocs_per_frame_after_warmup=%.2f (%lld) over %d frames\n",
                drivingFrames > 0 ? static_cast<double>(allocationsAtEnd - allocationsAtWarmUp) / drivingFrames : 0.0,
                allocationsAtEnd - allocationsAtWarmUp, drivingFrames);
    std::printf("end flow: allocs_per_frame=%.2f over %d frames\n",
                static_cast<double>(bench::allocations.load() - allocationsAtEnd) /
                    std::max(1, raceFrames - kWarmUpFrames - drivingFrames),
                raceFrames - kWarmUpFrames - drivingFrames);
    return 0;
}
