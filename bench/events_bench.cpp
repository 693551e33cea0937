// 1,000 queued game events fired and delivered per frame through the framework's event component, and heap
// allocations per steady-state frame; plus immediate delivery through an entity-style own pool.
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "game/core/events/EventPool.h"
#include "game/core/events/OnCarJumpInnerEventArgs.h"
#include "game/core/events/OnCoinCountChangedEventArgs.h"
#include "game/core/events/OnPlayerDraggingEventArgs.h"
#include "platform/engine/GameObject.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/GameEntry.h"
#include "platform/runtime/Engine.h"

namespace {

// Two benchmarks of event delivery: one queues a mixed batch per engine frame, the other delivers
// on the spot through a pool of its own. In the first, a Firer behaviour queues events in its
// Update and the engine frame hands them to Counter objects; in the second, FireNow calls the
// JumpListener objects directly, with no engine. Both fire untimed events first, then take the
// difference of the shared allocation counter around the timed loop and divide it by the frames or
// events of that loop.
constexpr int kEventsPerFrame = 1000;

struct Counter {
    long long coins = 0;
    long long drags = 0;
    void OnCoin(void*, const platform::GameEventArgs& e) {
        if (const auto* c = game::OnCoinCountChangedEventArgs::From(e)) coins += c->Count();
    }
    // Counts events rather than adding a value, since a drag is fired here with a null argument
    // and carries nothing to sum.
    void OnDrag(void*, const platform::GameEventArgs& e) {
        if (game::OnPlayerDraggingEventArgs::From(e)) ++drags;
    }
};

// Fires before the framework's update, as the systems and the touch pad do.
struct Firer : platform::Behaviour {
    platform::EventComponent* events = nullptr;
    int ExecutionOrder() const override { return -200; }
    void Update() override {
        for (int i = 0; i < kEventsPerFrame; ++i) {
            // Odd indices fire coins and even ones drags, so a batch of 1,000 splits into 500 of
            // each and the two event types alternate in the queue.
            if (i % 2)
                events->Fire(this, game::OnCoinCountChangedEventArgs::Create(1));
            else
                events->Fire(this, game::OnPlayerDraggingEventArgs::Create(nullptr));
        }
    }
};

void BM_QueuedEventsPerFrame(benchmark::State& state) {
    platform::Engine engine;
    platform::GameObject* root = platform::GameObject::Create("GameFramework");
    root->AddComponent<platform::GameEntry>();
    auto* events = root->AddComponent<platform::EventComponent>();
    // Two listeners for coins and one for drags: a frame's 500 coin events reach two handlers and
    // its 500 drag events one, which makes 1,500 handler calls for 1,000 events.
    Counter a, b, c;
    events->Subscribe(game::OnCoinCountChangedEventArgs::UniqueId(),
                      platform::EventHandler::Bind<&Counter::OnCoin>(&a));
    events->Subscribe(game::OnCoinCountChangedEventArgs::UniqueId(),
                      platform::EventHandler::Bind<&Counter::OnCoin>(&b));
    events->Subscribe(game::OnPlayerDraggingEventArgs::UniqueId(), platform::EventHandler::Bind<&Counter::OnDrag>(&c));
    // The component pointer is set before the first frame runs, because Update uses it without a
    // null test.
    platform::GameObject::Create("Firer")->AddComponent<Firer>()->events = events;
    engine.RunFrames(120);  // warm up: pools, queue and list capacities
    long long before = bench::allocations.load();
    long long frames = 0;
    for (auto _ : state) {
        engine.RunFrame();
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench::allocations.load() - before) / static_cast<double>(frames);
    state.counters["events_per_frame"] = kEventsPerFrame;
    // Adds `a` and `c` but not `b`, which hears the same coins as `a`, so an event is counted once
    // however many handlers it has. The sums also include the warm-up frames.
    state.counters["delivered"] = static_cast<double>(a.coins + c.drags);
    // Lets the library report events per second, on the basis of 1,000 events per timed frame.
    state.SetItemsProcessed(frames * kEventsPerFrame);
}
BENCHMARK(BM_QueuedEventsPerFrame);

struct JumpListener {
    float total = 0.0f;
    void OnJump(void*, const platform::GameEventArgs& e) {
        if (const auto* j = game::OnCarJumpInnerEventArgs::From(e)) total += j->JumpVelocity();
    }
};

void BM_ImmediateOwnPoolEvents(benchmark::State& state) {
    // Three listeners subscribe to the same id below, hence the flag for several handlers.
    game::EventPool<> pool(game::EventPoolMode::AllowNoHandler | game::EventPoolMode::AllowMultiHandler);
    JumpListener counter, stabilizer, audio;
    const int id = game::OnCarJumpInnerEventArgs::UniqueId();
    pool.Subscribe(id, platform::EventHandler::Bind<&JumpListener::OnJump>(&counter));
    pool.Subscribe(id, platform::EventHandler::Bind<&JumpListener::OnJump>(&stabilizer));
    pool.Subscribe(id, platform::EventHandler::Bind<&JumpListener::OnJump>(&audio));
    // Untimed rounds, so that the pool's first event objects and lists exist before the baseline
    // is read.
    for (int i = 0; i < 100; ++i)
        pool.FireNow(nullptr, game::OnCarJumpInnerEventArgs::Create(1.0f));
    long long before = bench::allocations.load();
    long long fired = 0;
    for (auto _ : state) {
        // The sender is null, which suits these listeners because OnJump ignores it.
        pool.FireNow(nullptr, game::OnCarJumpInnerEventArgs::Create(1.0f));
        ++fired;
    }
    state.counters["allocs_per_event"] =
        static_cast<double>(bench::allocations.load() - before) / static_cast<double>(fired);
    benchmark::DoNotOptimize(counter.total);
}
BENCHMARK(BM_ImmediateOwnPoolEvents);

}  // namespace

BENCHMARK_MAIN();
