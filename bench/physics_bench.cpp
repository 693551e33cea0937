// One fixed physics step of a race-like scene: 4 cars on wheel colliders, each with four detached wheel bodies
// that follow the visual wheels, on a course of 200 static colliders. Reports the time per step and the heap
// allocations per step after warm-up, through operator new and through Bullet's own allocator.
#include <LinearMath/btAlignedAllocator.h>
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "../tests/platform/physics/TestCar.h"
#include "AllocationCounter.h"
#include "game/startup/BuildPaths.h"
#include "game/startup/SystemUtility.h"
#include "platform/assets/AssetStore.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/SphereCollider.h"
#include "platform/runtime/Engine.h"

namespace {

using namespace platform;

std::atomic<long long> bulletAllocations{0};
void* CountingAlloc(std::size_t n) {
    bulletAllocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(n);
}
void CountingFree(void* p) {
    std::free(p);
}

// The game's wheel bodies: unparented, no gravity, moved to the visual wheel each step with matching velocity and
// scale.
struct WheelBodyFollower : Behaviour {
    Transform* visual = nullptr;
    Rigidbody* body = nullptr;
    void FixedUpdate() override {
        Vector3 target = visual->Position();
        transform()->SetLocalScale(visual->LossyScale());
        Vector3 from = body->Position();
        body->MovePosition(target);
        body->SetVelocity((target - from) / Time::FixedDeltaTime());
    }
};

// Drives a car down the course, breathing its wheel size, and brings it back to the start at the end.
struct Driver : Behaviour {
    physics_test::TestCar* car = nullptr;
    float phase = 0.0f;
    float startZ = 0.0f;
    void FixedUpdate() override {
        phase += Time::FixedDeltaTime();
        float s = 1.0f + 0.3f * std::sin(phase * 2.0f);
        car->SetWheelScale(s);
        for (Transform* v : car->visuals)
            v->SetLocalScale({s, s, s});
        car->SetMotor(350.0f);
        // The game's limiter holds the forward speed to the top speed.
        Vector3 v = car->body->Velocity();
        if (v.z > 25.0f) car->body->SetVelocity({v.x, v.y, 25.0f});
        Vector3 p = car->body->Position();
        if (p.z > 950.0f) car->body->SetPosition({p.x, p.y + 0.5f, startZ});
    }
};

struct Scene {
    std::vector<physics_test::TestCar> cars;
    void Build() {
        AssetStore::UseDefaultRoots(std::nullopt, game::SourceAssetsDir(), game::GeneratedAssetsDir());
        game::SystemUtility::LoadProjectSettings();
        // 100 road tiles, 60 rail pieces, 40 obstacles beside the lanes: 200 static colliders.
        for (int i = 0; i < 100; ++i) {
            GameObject* tile = GameObject::Create("Road");
            tile->SetLayer(10);
            tile->transform()->SetPosition({0, -0.5f, 10.0f * i});
            tile->AddComponent<BoxCollider>()->SetSize({16, 1, 10});
        }
        for (int i = 0; i < 60; ++i) {
            GameObject* rail = GameObject::Create("Rail");
            rail->transform()->SetPosition({i % 2 == 0 ? -8.5f : 8.5f, 0.5f, 33.3f * (i / 2)});
            rail->AddComponent<BoxCollider>()->SetSize({1, 1, 33});
        }
        for (int i = 0; i < 40; ++i) {
            GameObject* block = GameObject::Create("Block");
            block->SetLayer(14);
            block->transform()->SetPosition({i % 2 == 0 ? -7.0f : 7.0f, 0.5f, 25.0f * i + 12.0f});
            block->AddComponent<BoxCollider>()->SetSize({1, 1, 1});
        }
        cars.reserve(4);
        for (int c = 0; c < 4; ++c) {
            cars.push_back(physics_test::TestCar::Create("Car" + std::to_string(c), {-4.5f + 3.0f * c, 1.0f, 5.0f}));
            physics_test::TestCar& car = cars.back();
            auto* driver = car.root->AddComponent<Driver>();
            driver->car = &car;
            driver->startZ = 5.0f;
            driver->phase = 0.7f * c;
            for (Transform* visual : car.visuals) {
                GameObject* wheel = GameObject::Create(car.root->Name() + "WheelBody");
                wheel->SetLayer(8);
                wheel->transform()->SetPosition(visual->Position());
                wheel->AddComponent<SphereCollider>()->SetRadius(0.4f);
                auto* rb = wheel->AddComponent<Rigidbody>();
                rb->SetUseGravity(false);
                rb->SetMass(20.0f);
                auto* follow = wheel->AddComponent<WheelBodyFollower>();
                follow->visual = visual;
                follow->body = rb;
            }
        }
    }
};

// One fixed step as the player loop runs it: sync, behaviours' FixedUpdate, the physics step.
void FixedStep(World& world, PhysicsWorld& physics) {
    physics.SyncTransforms();
    world.RunFixedUpdate();
    physics.Step(Time::FixedDeltaTime());
}

void BM_PhysicsFixedStep(benchmark::State& state) {
    btAlignedAllocSetCustom(&CountingAlloc, &CountingFree);
    Engine engine;
    Scene scene;
    scene.Build();
    World& world = engine.GetWorld();
    PhysicsWorld& physics = *PhysicsWorld::Current();
    engine.RunFrames(60);  // starts, first contacts
    for (int i = 0; i < 1500; ++i)
        FixedStep(world, physics);  // warm-up: every car round the course once
    long long news = bench::allocations.load();
    long long bullet = bulletAllocations.load();
    long long steps = 0;
    for (auto _ : state) {
        FixedStep(world, physics);
        ++steps;
    }
    state.counters["allocs_per_step"] =
        static_cast<double>(bench::allocations.load() - news) / static_cast<double>(steps);
    state.counters["bullet_allocs_per_step"] =
        static_cast<double>(bulletAllocations.load() - bullet) / static_cast<double>(steps);
    state.counters["bodies"] = static_cast<double>(physics.BodyCount());
    state.counters["contact_pairs"] = static_cast<double>(physics.ContactPairCount());
    int grounded = 0;
    for (auto& car : scene.cars)
        grounded += car.GroundedCount();
    state.counters["grounded_wheels"] = grounded;
    state.counters["car0_z"] = scene.cars[0].body->Position().z;
}
BENCHMARK(BM_PhysicsFixedStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
