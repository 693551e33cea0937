// One frame of the player loop with 50 registered systems, and heap allocations per steady-state frame.
#include <benchmark/benchmark.h>

#include <vector>

#include "AllocationCounter.h"
#include "game/core/systems/SystemBase.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Engine.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/Waits.h"

namespace {

template <int N>
struct BenchSystem : game::SystemWithId<BenchSystem<N>> {
    float accumulated = 0.0f;
    void OnUpdate(float dt) override { accumulated += dt; }
};

template <int... I>
void CreateSystems(std::integer_sequence<int, I...>) {
    (game::SystemBase::Create<BenchSystem<I>>(), ...);
}

// A flow that waits a frame at a time for ever, like the per-frame polls of the game's flows.
platform::Task<> Poller(int* counter) {
    for (;;) {
        co_await platform::Yield();
        ++*counter;
    }
}

void BM_PlayerLoopFrame(benchmark::State& state) {
    platform::Engine engine;
    platform::GameObject::Create("SystemEntry")->AddComponent<game::SystemEntry>();
    CreateSystems(std::make_integer_sequence<int, 50>{});
    int polls = 0;
    auto poller = Poller(&polls);
    engine.RunFrames(120);  // warm up: admission, list capacities
    long long before = bench::allocations.load();
    long long frames = 0;
    for (auto _ : state) {
        engine.RunFrame();
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench::allocations.load() - before) / static_cast<double>(frames);
    state.counters["systems"] = static_cast<double>(game::SystemEntry::Instance()->AdmittedSystems().size());
    poller.Forget();
}
BENCHMARK(BM_PlayerLoopFrame);

}  // namespace

BENCHMARK_MAIN();
