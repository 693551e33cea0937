// How close the game's driving frame is to the physics floor. For each level asked for (105 a finale, 103 and
// 104 late normal levels, 6 a short one by default; or the levels on the command line) it boots the game on that
// level, plays the race with the autoplay finger and times every driving frame after a warm-up. Then it rebuilds
// the scene of that race in plain Bullet: the static boxes of the course as the game has placed them, each car as
// a compound of its box colliders with its mass and inertia, its four wheel bodies moved to the wheels every step,
// the layer matrix, two ray casts per wheel per step driving a plain spring suspension, the game's solver
// settings. It times that step on the same machine in the same run and prints both and their ratio.
#include "AllocationCounter.h"
#include "RaceBoot.h"

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#endif

#include "game/car/CarEntity.h"
#include "game/car/wheels/CarWheels.h"
#include "game/data/tables/LevelTable.h"
#include "game/race/RaceCarSystem.h"
#include "game/race/inrace/InRaceBaseSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsSettings.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/physics/wheel/WheelCollider.h"

namespace {

using Clock = std::chrono::steady_clock;
using platform::Quaternion;
using platform::Vector3;

constexpr int kWarmUpFrames = 600;
constexpr int kMaxFrames = 60 * 60 * 4;
constexpr float kDt = 0.02f;

double Micros(Clock::duration d) {
    return std::chrono::duration<double, std::micro>(d).count();
}

// Mean without the slowest 1 %: this machine is shared, and a frame or step the scheduler took away says nothing
// about either side. Both sides are measured alike.
double TrimmedMeanMicros(std::vector<Clock::duration>& samples) {
    if (samples.empty()) return 0.0;
    std::sort(samples.begin(), samples.end());
    const std::size_t kept = samples.size() - samples.size() / 100;
    Clock::duration sum{};
    for (std::size_t i = 0; i < kept; ++i)
        sum += samples[i];
    return Micros(sum) / static_cast<double>(kept);
}

btVector3 Bt(Vector3 v) {
    return {v.x, v.y, v.z};
}
btQuaternion Bt(Quaternion q) {
    return {q.x, q.y, q.z, q.w};
}

// ---- what the game's race looks like, taken from its live objects -------------------------------------------------

struct BoxDesc {
    Vector3 center;
    Quaternion rotation;
    Vector3 halfExtents;
    int layer = 0;
};

struct WheelDesc {
    Vector3 anchor;  // in the car's frame (the object's, not the centre of mass)
    float radius = 0.4f;
    float travel = 0.3f;
    float springForce = 20000.0f;
    float bump = 4000.0f;
    float rebound = 4000.0f;
    int groundMask = -1;
    float bodyRadius = 0.4f;  // the wheel body's sphere
    float bodyMass = 20.0f;
};

struct CarDesc {
    Vector3 position;
    Quaternion rotation;
    float mass = 1000.0f;
    Vector3 centerOfMass;
    Vector3 inertia{1, 1, 1};
    std::vector<BoxDesc> boxes;  // in the car's frame
    std::vector<WheelDesc> wheels;
};

struct SceneDesc {
    std::vector<BoxDesc> statics;
    std::vector<CarDesc> cars;
    platform::PhysicsSettings settings;
};

BoxDesc WorldBox(const platform::BoxCollider* box) {
    const platform::Transform* t = box->transform();
    Vector3 s = t->LossyScale();
    Vector3 size = box->Size();
    return {t->TransformPoint(box->Center()),
            t->Rotation(),
            {std::abs(s.x * size.x) * 0.5f, std::abs(s.y * size.y) * 0.5f, std::abs(s.z * size.z) * 0.5f},
            box->gameObject()->Layer()};
}

CarDesc TakeCar(game::CarEntity* car) {
    CarDesc desc;
    platform::Rigidbody* body = car->Rigidbody();
    const platform::Transform* t = body->transform();
    desc.position = t->Position();
    desc.rotation = t->Rotation();
    desc.mass = body->Mass();
    desc.centerOfMass = body->CenterOfMass();
    desc.inertia = body->InertiaTensor();
    std::vector<platform::BoxCollider*> boxes;
    body->gameObject()->GetComponentsInChildren<platform::BoxCollider>(boxes);
    for (platform::BoxCollider* box : boxes) {
        if (box->AttachedRigidbody() != body || box->IsTrigger() || !box->IsActiveAndEnabled()) continue;
        BoxDesc w = WorldBox(box);
        Quaternion inv = Quaternion::Inverse(desc.rotation);
        desc.boxes.push_back({inv * (w.center - desc.position), inv * w.rotation, w.halfExtents, w.layer});
    }
    const auto& wheels = car->Wheels()->AllPhysicsWheels();
    const auto& wheelBodies = car->Wheels()->AllWheelsRigidbodies();
    for (std::size_t i = 0; i < wheels.size(); ++i) {
        platform::WheelCollider* w = wheels[i];
        WheelDesc ws;
        ws.anchor = Quaternion::Inverse(desc.rotation) * (w->transform()->Position() - desc.position);
        ws.radius = w->radius;
        ws.travel = w->suspensionDistance;
        ws.springForce = w->spring.maxForce;
        ws.bump = w->damper.bumpForce;
        ws.rebound = w->damper.reboundForce;
        ws.groundMask = w->groundLayerMask;
        if (i < wheelBodies.size() && wheelBodies[i]) {
            ws.bodyMass = wheelBodies[i]->Mass();
            if (auto* sphere = wheelBodies[i]->GetComponent<platform::SphereCollider>())
                ws.bodyRadius = sphere->Radius() * std::abs(sphere->transform()->LossyScale().x);
        }
        desc.wheels.push_back(ws);
    }
    return desc;
}

SceneDesc TakeScene() {
    SceneDesc scene;
    scene.settings = platform::PhysicsWorld::Current()->Settings();
    platform::World::Current()->ForEachObject([&scene](platform::GameObject* go) {
        auto* box = go->GetComponent<platform::BoxCollider>();
        if (!box || !box->IsActiveAndEnabled() || box->IsTrigger() || box->AttachedRigidbody()) return;
        scene.statics.push_back(WorldBox(box));
    });
    game::RaceCarSystem* cars = game::RaceCarSystem::Get();
    scene.cars.push_back(TakeCar(cars->PlayerCarEntity()));
    for (game::CarEntity* ai : cars->AllAiCars())
        scene.cars.push_back(TakeCar(ai));
    return scene;
}

// ---- the same scene in plain Bullet ------------------------------------------------------------------------------

struct GroundRay : btCollisionWorld::ClosestRayResultCallback {
    const btCollisionObject* self;
    int mask;
    GroundRay(const btVector3& from, const btVector3& to, const btCollisionObject* s, int m)
        : ClosestRayResultCallback(from, to), self(s), mask(m) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return (proxy->m_collisionFilterGroup & mask) != 0 && proxy->m_clientObject != self;
    }
};

// The layer matrix by group and mask, and no pair between two objects that never move (as the game filters).
struct RawPairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
            !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
            return false;
        auto* o0 = static_cast<const btCollisionObject*>(p0->m_clientObject);
        auto* o1 = static_cast<const btCollisionObject*>(p1->m_clientObject);
        return !o0->isStaticOrKinematicObject() || !o1->isStaticOrKinematicObject();
    }
};

class RawScene {
public:
    explicit RawScene(const SceneDesc& desc) : desc(desc) {
        world.getPairCache()->setOverlapFilterCallback(&filter);
        world.setGravity(Bt(desc.settings.gravity));
        world.getSolverInfo().m_numIterations = 10;
        world.setForceUpdateAllAabbs(false);
        for (const BoxDesc& b : desc.statics) {
            auto& shape = shapes.emplace_back(std::make_unique<btBoxShape>(Bt(b.halfExtents)));
            auto& o = statics.emplace_back(std::make_unique<btCollisionObject>());
            o->setCollisionShape(shape.get());
            o->setWorldTransform(btTransform(Bt(b.rotation), Bt(b.center)));
            o->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
            o->forceActivationState(ISLAND_SLEEPING);
            o->setFriction(0.6f);
            world.addCollisionObject(o.get(), Bit(b.layer), Mask(b.layer));
        }
        for (const CarDesc& c : desc.cars)
            AddCar(c);
    }

    void Step() {
        for (Car& car : cars)
            Drive(car);
        world.stepSimulation(kDt, 0, kDt);
        for (Car& car : cars)
            for (std::size_t i = 0; i < car.wheels.size(); ++i)
                Cast(car, i);  // the game casts again at the new poses
    }

private:
    struct Wheel {
        WheelDesc desc;
        btRigidBody* body = nullptr;
        bool grounded = false;
        float distance = 0.0f;
        btVector3 point, normal;
        btVector3 last;
    };
    struct Car {
        const CarDesc* desc = nullptr;
        btRigidBody* body = nullptr;
        btTransform comOffset;  // object frame to centre of mass
        int stalledSteps = 0;
        float bestZ = -1.0e9f;
        std::vector<Wheel> wheels;
    };

    int Bit(int layer) const { return 1 << layer; }
    int Mask(int layer) const {
        return static_cast<int>(desc.settings.collisionMasks[static_cast<std::size_t>(layer)]);
    }

    btRigidBody* AddBody(btCollisionShape* shape, float mass, const btVector3& inertia, const btTransform& xf,
                         int layer, bool gravity) {
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
        info.m_startWorldTransform = xf;
        info.m_friction = 0.6f;
        auto& rb = bodies.emplace_back(std::make_unique<btRigidBody>(info));
        rb->setSleepingThresholds(0.08f, 0.08f);
        world.addRigidBody(rb.get(), Bit(layer), Mask(layer));
        if (!gravity) rb->setGravity(btVector3(0, 0, 0));
        return rb.get();
    }

    void AddCar(const CarDesc& c) {
        Car car;
        car.desc = &c;
        auto compound = std::make_unique<btCompoundShape>(true, 0);
        int layer = 8;
        for (const BoxDesc& b : c.boxes) {
            auto& box = shapes.emplace_back(std::make_unique<btBoxShape>(Bt(b.halfExtents)));
            compound->addChildShape(btTransform(Bt(b.rotation), Bt(b.center - c.centerOfMass)), box.get());
            layer = b.layer;
        }
        car.comOffset = btTransform(btQuaternion::getIdentity(), Bt(c.centerOfMass));
        btTransform objectXf(Bt(c.rotation), Bt(c.position));
        car.body = AddBody(compound.get(), c.mass, Bt(c.inertia), objectXf * car.comOffset, layer, true);
        car.body->setAngularFactor(1.0f);
        shapes.push_back(std::move(compound));
        for (const WheelDesc& w : c.wheels) {
            Wheel wheel;
            wheel.desc = w;
            auto& sphere = shapes.emplace_back(std::make_unique<btSphereShape>(w.bodyRadius));
            btVector3 inertia;
            sphere->calculateLocalInertia(w.bodyMass, inertia);
            wheel.last = objectXf * Bt(w.anchor - Vector3::up() * w.travel);
            wheel.body = AddBody(sphere.get(), w.bodyMass, inertia,
                                 btTransform(btQuaternion::getIdentity(), wheel.last), 8, false);
            car.wheels.push_back(wheel);
        }
        cars.push_back(std::move(car));
    }

    btTransform ObjectTransform(const Car& car) const {
        return car.body->getWorldTransform() * car.comOffset.inverse();
    }

    void Cast(Car& car, std::size_t i) {
        Wheel& w = car.wheels[i];
        btTransform xf = ObjectTransform(car);
        btVector3 up = xf.getBasis() * btVector3(0, 1, 0);
        btVector3 from = xf * Bt(w.desc.anchor);
        btVector3 to = from - up * (w.desc.travel + w.desc.radius);
        GroundRay ray(from, to, car.body, w.desc.groundMask);
        world.rayTest(from, to, ray);
        w.grounded = ray.hasHit();
        if (!w.grounded) return;
        w.distance = ray.m_closestHitFraction * (w.desc.travel + w.desc.radius);
        w.point = ray.m_hitPointWorld;
        w.normal = ray.m_hitNormalWorld;
    }

    // A spring suspension, a motor holding 20 m/s along the course and side grip, from the first cast of the step;
    // the wheel bodies follow the wheels as the game moves them.
    void Drive(Car& car) {
        btRigidBody& rb = *car.body;
        btTransform xf = ObjectTransform(car);
        if (xf.getOrigin().z() > courseEnd || xf.getOrigin().y() < courseFloor) {
            btTransform start(Bt(car.desc->rotation), Bt(car.desc->position + Vector3::up() * 0.5f));
            rb.setCenterOfMassTransform(start * car.comOffset);
            rb.setLinearVelocity(btVector3(0, 0, 0));
            rb.setAngularVelocity(btVector3(0, 0, 0));
            rb.activate(true);
            xf = start;
            car.bestZ = -1.0e9f;
            ++resets;
        }
        // Where the game's car would grow its wheels to climb, this one hops.
        if (xf.getOrigin().z() > car.bestZ + 0.5f) {
            car.bestZ = xf.getOrigin().z();
            car.stalledSteps = 0;
        }
        if (++car.stalledSteps > 25) {
            btTransform hop(xf.getBasis(), xf.getOrigin() + btVector3(0, 1.5f, 2.0f));
            rb.setCenterOfMassTransform(hop * car.comOffset);
            rb.setLinearVelocity(btVector3(0, 0, 10.0f));
            rb.activate(true);
            xf = hop;
            car.stalledSteps = 0;
            ++hops;
        }
        btVector3 up = xf.getBasis() * btVector3(0, 1, 0);
        btVector3 fwd = xf.getBasis() * btVector3(0, 0, 1);
        btVector3 side = xf.getBasis() * btVector3(1, 0, 0);
        const float share = rb.getMass() / static_cast<float>(std::max<std::size_t>(car.wheels.size(), 1));
        for (std::size_t i = 0; i < car.wheels.size(); ++i) {
            Cast(car, i);
            Wheel& w = car.wheels[i];
            float length = w.desc.travel;
            if (w.grounded) {
                length = std::clamp(w.distance - w.desc.radius, 0.0f, w.desc.travel);
                btVector3 rel = w.point - rb.getCenterOfMassPosition();
                btVector3 v = rb.getVelocityInLocalPoint(rel);
                float vUp = v.dot(up);
                float k = w.desc.springForce / std::max(w.desc.travel, 0.05f);
                float load = k * (w.desc.travel - length) - (vUp < 0 ? w.desc.bump : w.desc.rebound) * vUp;
                load = std::clamp(load, 0.0f, 10.0f * w.desc.springForce);
                float drive = std::clamp(share * (20.0f - v.dot(fwd)) / kDt, -load, load);
                float grip = std::clamp(-share * v.dot(side) / kDt, -load, load);
                rb.applyForce(up * load + fwd * drive + side * grip, rel);
                rb.activate();
            }
            btVector3 target = xf * Bt(w.desc.anchor) - up * length;
            w.body->setCenterOfMassTransform(btTransform(btQuaternion::getIdentity(), target));
            w.body->setLinearVelocity((target - w.last) / kDt);
            w.body->activate(true);
            w.last = target;
        }
    }

    const SceneDesc& desc;
    int resets = 0, hops = 0;
    RawPairFilter filter;
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> statics;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    std::vector<Car> cars;

public:
    void Describe() {
        int grounded = 0;
        for (Car& c : cars)
            for (Wheel& w : c.wheels)
                grounded += w.grounded;
        std::fprintf(stderr, "raw: manifolds=%d pairs=%d objects=%d grounded=%d", dispatcher.getNumManifolds(),
                     broadphase.getOverlappingPairCache()->getNumOverlappingPairs(), world.getNumCollisionObjects(),
                     grounded);
        for (Car& c : cars) {
            btVector3 p = ObjectTransform(c).getOrigin();
            std::fprintf(stderr, " car(%.1f %.1f %.1f v=%.1f m=%.0f from z=%.1f)", p.x(), p.y(), p.z(),
                         c.body->getLinearVelocity().length(), c.desc->mass, c.desc->position.z);
        }
        std::fprintf(stderr, " resets=%d hops=%d end=%.1f\n", resets, hops, courseEnd);
    }
    float courseEnd = 1.0e9f;
    float courseFloor = -1.0e9f;

    ~RawScene() {
        for (auto& b : bodies)
            world.removeRigidBody(b.get());
        for (auto& o : statics)
            world.removeCollisionObject(o.get());
    }
};

// ---- one level ------------------------------------------------------------------------------------------------------

struct GameFigures {
    bool ok = false;
    int segments = 0;
    int drivingFrames = 0;
    double frameMicros = 0.0;
    double stepsPerFrame = 0.0;
    double allocsPerFrame = 0.0;
    long long allocations = 0;
    std::size_t bodies = 0;
    SceneDesc scene;
};

GameFigures PlayLevel(int level) {
    GameFigures f;
    bench::RaceBoot game("physics-floor", level, kMaxFrames);
    if (!game.RaceStarted()) {
        std::fprintf(stderr, "physics_floor: level %d: the race never started\n", level);
        return f;
    }
    game::InRaceBaseSystem* race = nullptr;
    const auto& row = game::Table::LevelTable::GetValueOrThrErr(level);
    f.segments = static_cast<int>(row.RoadIdsList.size());
    f.scene = TakeScene();

    std::vector<Clock::duration> driving;
    driving.reserve(kMaxFrames);
    long long allocations = 0;
    std::int64_t steps = 0;
    int raceFrames = 0;
    platform::PhysicsWorld* physics = platform::PhysicsWorld::Current();
    const char* profiled = std::getenv("PHYSICS_FLOOR_PROFILED");
    const int profiledFrames = profiled ? std::atoi(profiled) : 0;
    while (game.Frames() < kMaxFrames) {
        race = game::InRaceBaseSystem::Get();
        if (!race || race->IsRaceComplete()) break;
        // PHYSICS_FLOOR_PROFILED=N profiles only the first N counted frames (a shorter callgrind run).
        const bool counted = raceFrames >= kWarmUpFrames && (profiledFrames <= 0 || f.drivingFrames < profiledFrames);
        const long long allocsBefore = bench::allocations.load();
        const std::int64_t stepsBefore = physics->StepCount();
        // With PHYSICS_FLOOR_ALLOCATIONS set, each allocation of a counted frame prints where it came from.
        if (counted && std::getenv("PHYSICS_FLOOR_ALLOCATIONS")) bench::allocationHook = &bench::PrintAllocationBacktrace;
        // Under callgrind (--instr-atstart=no) only the counted frames are profiled.
        if (counted) CALLGRIND_START_INSTRUMENTATION;
        const Clock::time_point start = Clock::now();
        game.Host().RunFrame();
        const Clock::time_point end = Clock::now();
        if (counted) CALLGRIND_STOP_INSTRUMENTATION;
        bench::allocationHook = nullptr;
        // The frame that sees the race complete starts the end flow: it is not a driving frame.
        race = game::InRaceBaseSystem::Get();
        if (counted && race && !race->IsRaceComplete()) {
            driving.push_back(end - start);
            allocations += bench::allocations.load() - allocsBefore;
            steps += physics->StepCount() - stepsBefore;
            ++f.drivingFrames;
        }
        game.AfterFrame();
        ++raceFrames;
    }
    if (f.drivingFrames == 0) {
        std::fprintf(stderr, "physics_floor: level %d: the race ended within the warm-up\n", level);
        return f;
    }
    f.frameMicros = TrimmedMeanMicros(driving);
    f.stepsPerFrame = static_cast<double>(steps) / f.drivingFrames;
    f.allocsPerFrame = static_cast<double>(allocations) / f.drivingFrames;
    f.allocations = allocations;
    f.bodies = physics->BodyCount();
    f.ok = true;
    return f;
}

double RawStepMicros(const SceneDesc& desc) {
    RawScene raw(desc);
    float end = -1.0e9f, floor = 1.0e9f;
    for (const BoxDesc& b : desc.statics) {
        end = std::max(end, b.center.z);
        floor = std::min(floor, b.center.y);
    }
    raw.courseEnd = end - 40.0f;
    raw.courseFloor = floor - 20.0f;
    for (int i = 0; i < 300; ++i)
        raw.Step();
    constexpr int kSteps = 3000;
    std::vector<Clock::duration> steps;
    steps.reserve(kSteps);
    for (int i = 0; i < kSteps; ++i) {
        const Clock::time_point start = Clock::now();
        raw.Step();
        steps.push_back(Clock::now() - start);
    }
    double us = TrimmedMeanMicros(steps);
    if (std::getenv("PHYSICS_FLOOR_VERBOSE")) raw.Describe();
    return us;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<int> levels;
    for (int i = 1; i < argc; ++i)
        levels.push_back(std::atoi(argv[i]));
    if (levels.empty()) levels = {105, 103, 104, 6};
    int failures = 0;
    for (int level : levels) {
        GameFigures game = PlayLevel(level);
        if (!game.ok) {
            ++failures;
            continue;
        }
        double raw = RawStepMicros(game.scene);
        std::printf(
            "level=%d segments=%d cars=%zu static_boxes=%zu bodies=%zu | game: frame_us=%.1f "
            "steps_per_frame=%.2f allocs_per_frame=%.3f (%lld) over %d frames | raw bullet: step_us=%.1f | "
            "frame/step=%.2f\n",
            level, game.segments, game.scene.cars.size(), game.scene.statics.size(), game.bodies, game.frameMicros,
            game.stepsPerFrame, game.allocsPerFrame, game.allocations, game.drivingFrames, raw, game.frameMicros / raw);
        std::fflush(stdout);
    }
    return failures == 0 ? 0 : 1;
}
