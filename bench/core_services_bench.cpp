// A steady-state frame of the core services: 1,000 queued game events fired and delivered, and pooled entities
// shown and hidden every frame; heap allocations per frame after warm-up.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

#include "AllocationCounter.h"
#include "game/core/Framework.h"
#include "game/core/entity/CustomEntityComponent.h"
#include "game/core/entity/EntityGroupName.h"
#include "game/core/entity/GameEntityLogic.h"
#include "game/core/events/OnCoinCountChangedEventArgs.h"
#include "game/core/systems/EntitySystem.h"
#include "game/core/systems/SystemBase.h"
#include "game/core/systems/SystemEntry.h"
#include "game/core/utility/EntityUtility.h"
#include "game/core/utility/ResourceUtility.h"
#include "platform/assets/AssetStore.h"
#include "platform/assets/ComponentRegistry.h"
#include "platform/assets/FieldDescription.h"
#include "platform/engine/GameObject.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/GameEntry.h"
#include "platform/framework/ResourceComponent.h"
#include "platform/framework/SceneComponent.h"
#include "platform/runtime/Engine.h"

namespace {

// Measures one engine frame in which a Driver behaviour queues coin events and recycles a batch of
// entities while a Counter receives the events. The benchmark function builds the engine, the
// framework components, an entity group and the driver, in that order, then runs untimed frames
// before it reads the shared allocation counter. The timed loop runs frames of the engine and
// nothing else, so whatever the process allocates between the two counter readings is charged to
// those frames. Entity callbacks and the driver's Update share the driver's `ready` count, which
// decides when a batch may be replaced.
constexpr int kEventsPerFrame = 1000;
constexpr int kEntitiesPerFrame = 8;

class BenchEntityLogic final : public game::GameEntityLogic {
public:
    // Empty on purpose: the logic has no fields to declare, yet it is registered as a component
    // below.
    static void Describe(platform::FieldSet<BenchEntityLogic>&) {}
};

struct Counter {
    long long coins = 0;
    // The sender is ignored. `From` is tested for null before use, and as the driver creates its
    // events with a count of 1, `coins` ends up as the number of events delivered.
    void OnCoin(void*, const platform::GameEventArgs& e) {
        if (const auto* c = game::OnCoinCountChangedEventArgs::From(e)) coins += c->Count();
    }
};

// Each frame: fires the events; once the last batch of entities is shown, hides it and shows as many again (from
// the pool after the first round, so inside the call).
struct Driver : platform::Behaviour {
    platform::EventComponent* events = nullptr;
    // Ids of the current batch, kept so that the next round can hide exactly these.
    std::vector<int> shown;
    // How many entities of the current batch have reported back through their show callback.
    int ready = 0;
    int ExecutionOrder() const override { return -150; }
    void Update() override {
        for (int i = 0; i < kEventsPerFrame; ++i)
            events->Fire(this, game::OnCoinCountChangedEventArgs::Create(1));
        // The first pass has no batch, so 0 < 0 is false and it goes on to show one. Later, with 8
        // ids and for example 5 callbacks so far, 5 < 8 leaves the batch alone for another frame,
        // so an entity is not hidden while its show is still pending.
        if (ready < static_cast<int>(shown.size())) return;
        for (int id : shown)
            game::EntityUtility::HideEntity(id);
        shown.clear();
        // Has to come before the loop below: a callback may run inside ShowEntity, and a reset
        // after the loop would throw those counts away and leave the driver waiting for good.
        ready = 0;
        for (int i = 0; i < kEntitiesPerFrame; ++i)
            shown.push_back(game::EntityUtility::ShowEntity("PlainEntity", game::EntityGroupName::Car,
                                                            [this](game::GameEntityLogic*) { ++ready; }));
    }
};

// The library may call this function several times with different iteration counts, so it builds
// the whole world anew and resets what outlives a call.
void BM_CoreServicesFrame(benchmark::State& state) {
    // Declared first and so destroyed last, after the counter and the other locals.
    platform::Engine engine;
    const std::filesystem::path root = std::filesystem::path(ROLLOUT_BENCH_FIXTURES) / "assets";
    platform::AssetStore::SetRoots({{root, root / "Game"}});
    platform::AssetStore::Clear();
    platform::ComponentRegistry::Register<BenchEntityLogic>("TestPlainEntityLogic");
    // These two keep state beyond one engine, so they are reset before new components are added.
    game::Framework::ResetForTests();
    game::ResourceUtility::ResetForTests();
    platform::GameObject::Create("SystemEntry")->AddComponent<game::SystemEntry>();
    platform::GameObject* fw = platform::GameObject::Create("GameFramework");
    fw->AddComponent<platform::GameEntry>();
    auto* events = fw->AddComponent<platform::EventComponent>();
    fw->AddComponent<platform::ResourceComponent>();
    fw->AddComponent<platform::SceneComponent>();
    auto* entities = fw->AddComponent<game::CustomEntityComponent>();
    fw->AddComponent<game::Framework>();
    engine.RunFrame();
    // The third argument comes to 16, twice the 8 entities the driver shows in a round.
    entities->AddEntityGroup(game::EntityGroupName::Car, 10.0f, 2 * kEntitiesPerFrame, 60.0f, 0);
    game::SystemBase::Create<game::EntitySystem>();
    Counter counter;
    events->Subscribe(game::OnCoinCountChangedEventArgs::UniqueId(),
                      platform::EventHandler::Bind<&Counter::OnCoin>(&counter));
    // Added after the group and the entity system exist, because the driver's first Update already
    // shows entities.
    auto* driver = platform::GameObject::Create("Driver")->AddComponent<Driver>();
    driver->events = events;
    // Room for a full batch, so the driver's own push_back does not show up in the allocation
    // count.
    driver->shown.reserve(kEntitiesPerFrame);
    engine.RunFrames(240);  // warm up: the pool fills, queues and lists reach their capacity
    // Read after the warm-up, so that setup and the first growth of the lists stay out of the
    // difference.
    long long before = bench::allocations.load();
    long long frames = 0;
    for (auto _ : state) {
        engine.RunFrame();
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench::allocations.load() - before) / static_cast<double>(frames);
    state.counters["live_objects"] = static_cast<double>(engine.GetWorld().LiveObjectCount());
    state.counters["shown_per_frame"] = static_cast<double>(kEntitiesPerFrame);
    // Keeps the compiler from treating the counter's sum as unused.
    benchmark::DoNotOptimize(counter.coins);
}
BENCHMARK(BM_CoreServicesFrame);

}  // namespace

BENCHMARK_MAIN();
