// Four cars racing down a straight road for 60 s of game time: the player's car steered by a finger that swipes
// up and down, three computer cars on behaviour points, every car with its race components, wheels and looks.
// Reports the cost of a frame and the heap allocations per frame after a warm-up.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "../tests/game/car/CarDriving.h"
#include "../tests/game/car/CarTestWorld.h"
#include "AllocationCounter.h"
#include "game/car/CarNameBillboardLoader.h"
#include "game/car/input/CarAiInput.h"
#include "game/race/GameUtility.h"
#include "game/race/RaceRoadSystem.h"
#include "platform/engine/Transform.h"

namespace {

using namespace game;

constexpr int kFramesPerSecond = 60;

struct Race {
    Race() {
        world.ExtendRoad(5000.0f);
        road = SystemBase::Create<RaceRoadSystem>();
        for (int i = 0; i < 40; ++i)
            road->AddAiBehaviourPoint(AiBehaviourPointWorld({0.0f, 0.2f}, {0.7f, 1.0f}, {0.3f, 0.6f}, {0.1f, 0.4f},
                                                            60.0f, 20.0f + 100.0f * static_cast<float>(i)));
        player = world.ShowCar(true, {0.0f, 0.75f, 0.0f});
        car_test::PlaceOnStart(player);
        GameUtility::SetCurrentPlayerCar(player);
        const float prefer[3] = {-10.0f, 0.0f, 15.0f};
        for (int i = 0; i < 3; ++i) {
            CarEntity* ai = world.ShowCar(false, {4.0f * static_cast<float>(i + 1), 0.75f, 0.0f});
            ai->AddComponent(std::make_shared<AiCarWheelLoader>(car_test::kWheelId));
            ai->AddComponent(std::make_shared<AiCarPartHandler>(std::vector<int>{car_test::kPartId}));
            ai->AddComponent(std::make_shared<CarNameBillboardLoader>("AI"));
            ai->AddComponent(std::make_shared<CarAiInput>(prefer[i]));
            car_test::PlaceOnStart(ai);
            ais.push_back(ai);
        }
        world.Run(kFramesPerSecond);
        car_test::StartRace(player);
        for (CarEntity* ai : ais)
            car_test::StartRace(ai);
    }
    ~Race() { GameUtility::SetCurrentPlayerCar(nullptr); }

    // One frame of play: every half second the finger starts a swipe, up or down in turn.
    void Frame() {
        const int phase = frame % 30;
        if (phase == 0) finger.Begin();
        if (phase == 1) finger.MoveBy(up ? 2.0f : -2.0f);
        if (phase == 3) {
            finger.End();
            up = !up;
        }
        world.Run(1);
        ++frame;
    }

    car_test::CarTestWorld world;
    std::shared_ptr<RaceRoadSystem> road;
    CarEntity* player = nullptr;
    std::vector<CarEntity*> ais;
    car_test::Finger finger{1};
    bool up = true;
    int frame = 0;
};

void BM_FourCarsRaceOneMinute(benchmark::State& state) {
    Race race;
    for (int i = 0; i < 5 * kFramesPerSecond; ++i)
        race.Frame();  // warm-up: pools, contact pairs and caches filled
    const long long allocationsBefore = bench::allocations.load();
    long long frames = 0;
    for (auto _ : state) {
        race.Frame();
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench::allocations.load() - allocationsBefore) / static_cast<double>(frames);
    state.counters["player_z"] = race.player->CachedTransform()->Position().z;
    state.counters["player_speed"] = race.player->Rigidbody()->Velocity().z;
    state.counters["ai_z_min"] = race.ais[0]->CachedTransform()->Position().z;
}
BENCHMARK(BM_FourCarsRaceOneMinute)->Iterations(60 * kFramesPerSecond)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
