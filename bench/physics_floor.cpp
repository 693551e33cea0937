// How close the game's driving frame is to the physics floor. For each level asked for (105 a finale, 103 and
// 104 late normal levels, 6 a short one by default; or the levels on the command line) it boots the game on that
// level, plays the race with the autoplay finger and times every driving frame after a warm-up. Then it rebuilds
// the scene of that race in plain Bullet: the static boxes of the course as the game has placed them, each car as
// a compound of its box colliders with its mass and inertia, its four wheel bodies moved to the wheels every step,
// the layer matrix, two ray casts per wheel per step driving a plain spring suspension, the game's solver
// settings. It times that step on the same machine in the same run and prints both and their ratio.
// The first line per level is the same scene with its hazards: every other body and collider of the race copied
// from the game's world (same shapes, triangle meshes included, same kinds, layers and hinges), the kinematic ones
// moved each step where the game had them, the game's queries of each frame made again as plain Bullet calls, and
// the contacts read. Bodies that come loose during the race are left out (a lower bound of the hazards' cost) or
// put in from the first step (an upper bound). The second line is the cars on the course's static boxes only.
// `--roads 13;14;12` before a level plays it on those road ids instead of its own (to tell length from content).
#include "AllocationCounter.h"
#include "RaceBoot.h"

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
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
#include "platform/physics/BulletMath.h"
#include "platform/physics/PhysicsSettings.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/physics/wheel/WheelCollider.h"

namespace {

using Clock = std::chrono::steady_clock;
using platform::Quaternion;
using platform::Vector3;

// Each level passes through two stages. PlayLevel boots and plays the race, times its frames, and
// while the game is alive copies out what the second stage needs: a SceneDesc for cars and static
// boxes, a HazardDesc for the other objects with a per-frame record of poses and queries.
// RawStepMicros then builds a RawScene from those copies and times its Step, three times per
// level: hazards without late bodies, hazards with them, and cars on boxes. The copies must
// outlive the RawScene, which keeps pointers and references into them. The order matters because
// the live world is gone once PlayLevel returns.
constexpr int kWarmUpFrames = 600;
// 14,400 frames. The bound covers the boot as well as the race, since RaceBoot's frame count runs
// on through both.
constexpr int kMaxFrames = 60 * 60 * 4;
// Length of a raw step in seconds, which makes 50 steps to a second of simulated time.
constexpr float kDt = 0.02f;
// Timed raw steps per scene, and also the largest number of game frames whose poses and queries
// are recorded, so a full recording supplies one frame for each timed step.
constexpr int kRawSteps = 3000;

double Micros(Clock::duration d) {
    return std::chrono::duration<double, std::micro>(d).count();
}

// Mean without the slowest 1 %: this machine is shared, and a frame or step the scheduler took away says nothing
// about either side. Both sides are measured alike.
double TrimmedMeanMicros(std::vector<Clock::duration>& samples) {
    // Protects the division below. For any non-empty list at least one sample is kept.
    if (samples.empty()) return 0.0;
    // Sorts the caller's list in place, so the order of the samples is lost.
    std::sort(samples.begin(), samples.end());
    // With 3,000 samples 30 are dropped and 2,970 kept. Below 100 samples the integer division
    // gives 0 and all of them count.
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
    // World coordinates for the course's static boxes, the car's own frame for the boxes of a
    // CarDesc.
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
    // All bits set, so a ray would accept any layer until the game's mask replaces it.
    int groundMask = -1;
    float bodyRadius = 0.4f;  // the wheel body's sphere
    float bodyMass = 20.0f;
};

struct CarDesc {
    Vector3 position;
    Quaternion rotation;
    // The values here are only starting values; TakeCar overwrites mass, centre and inertia from
    // the live body.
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

// Reduces a box collider to a centre, a rotation and half extents in world space, with the scale
// worked into the extents. The absolute value matters for mirrored objects: a scale of -2 on a
// size of 3 gives a half extent of 3, not -3.
BoxDesc WorldBox(const platform::BoxCollider* box) {
    const platform::Transform* t = box->transform();
    Vector3 s = t->LossyScale();
    Vector3 size = box->Size();
    return {t->TransformPoint(box->Center()),
            t->Rotation(),
            {std::abs(s.x * size.x) * 0.5f, std::abs(s.y * size.y) * 0.5f, std::abs(s.z * size.z) * 0.5f},
            box->gameObject()->Layer()};
}

// Copies a car into plain values, with boxes and wheel anchors relative to the body object's
// position and rotation, so that AddCar can place the same car anywhere, including back at its
// start.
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
        // Boxes of child objects that belong to another body, triggers and disabled boxes are not
        // part of the chassis and would make the compound collide where the car does not.
        if (box->AttachedRigidbody() != body || box->IsTrigger() || !box->IsActiveAndEnabled()) continue;
        BoxDesc w = WorldBox(box);
        Quaternion inv = Quaternion::Inverse(desc.rotation);
        // Undoes the car's position and then its rotation. For an unrotated car at z = 10, a box
        // centred at z = 12 is stored at z = 2.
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
        // A wheel without a body keeps the default radius and mass of WheelDesc.
        if (i < wheelBodies.size() && wheelBodies[i]) {
            ws.bodyMass = wheelBodies[i]->Mass();
            if (auto* sphere = wheelBodies[i]->GetComponent<platform::SphereCollider>())
                ws.bodyRadius = sphere->Radius() * std::abs(sphere->transform()->LossyScale().x);
        }
        desc.wheels.push_back(ws);
    }
    return desc;
}

// Must run while the race is alive. It takes the course as it stands at that moment, and the
// player's car goes first in the list.
SceneDesc TakeScene() {
    SceneDesc scene;
    scene.settings = platform::PhysicsWorld::Current()->Settings();
    platform::World::Current()->ForEachObject([&scene](platform::GameObject* go) {
        auto* box = go->GetComponent<platform::BoxCollider>();
        // An object with a rigid body is not part of the fixed course, and triggers do not carry a
        // car, so neither belongs in the cars-and-road scene. GetComponent yields a single box per
        // object.
        if (!box || !box->IsActiveAndEnabled() || box->IsTrigger() || box->AttachedRigidbody()) return;
        scene.statics.push_back(WorldBox(box));
    });
    game::RaceCarSystem* cars = game::RaceCarSystem::Get();
    scene.cars.push_back(TakeCar(cars->PlayerCarEntity()));
    for (game::CarEntity* ai : cars->AllAiCars())
        scene.cars.push_back(TakeCar(ai));
    return scene;
}

// ---- every other body and collider of the race, for the scene with the hazards ------------------------------------

// A deep copy of one of the game's Bullet shapes (the game's go with its objects when the race is torn down).
class ShapeCopier {
public:
    // Picks the copy by Bullet's shape type and calls itself for the children of a compound. The
    // returned pointer stays owned by this copier, so the copier has to outlive every body that
    // uses it.
    btCollisionShape* Copy(const btCollisionShape* s) {
        switch (s->getShapeType()) {
            case BOX_SHAPE_PROXYTYPE: {
                auto* b = static_cast<const btBoxShape*>(s);
                // The box constructor expects extents that include the margin and subtracts it
                // itself. Passing the reduced extents would shrink the box by the margin.
                auto* box = Keep(std::make_unique<btBoxShape>(b->getHalfExtentsWithMargin()));
                box->setMargin(b->getMargin());
                return box;
            }
            case SPHERE_SHAPE_PROXYTYPE:
                return Keep(std::make_unique<btSphereShape>(static_cast<const btSphereShape*>(s)->getRadius()));
            case CAPSULE_SHAPE_PROXYTYPE: {
                auto* c = static_cast<const btCapsuleShape*>(s);
                // Bullet's capsule constructors take the full length of the cylinder part and
                // halve it, so the half height read from the source is doubled first.
                const float r = c->getRadius(), h = 2.0f * c->getHalfHeight();
                if (c->getUpAxis() == 0) return Keep(std::make_unique<btCapsuleShapeX>(r, h));
                if (c->getUpAxis() == 2) return Keep(std::make_unique<btCapsuleShapeZ>(r, h));
                return Keep(std::make_unique<btCapsuleShape>(r, h));
            }
            case CONVEX_HULL_SHAPE_PROXYTYPE: {
                auto* h = static_cast<const btConvexHullShape*>(s);
                // The raw points go in and the scaling is set afterwards. Points that were already
                // scaled would be scaled twice.
                auto* hull = Keep(std::make_unique<btConvexHullShape>(&h->getUnscaledPoints()->x(), h->getNumPoints()));
                hull->setLocalScaling(h->getLocalScaling());
                hull->setMargin(h->getMargin());
                return hull;
            }
            // The scale sits in a wrapper around an unscaled mesh. The mesh is copied for each
            // wrapper, so a mesh shared by several objects adds its triangles to the total once
            // per object.
            case SCALED_TRIANGLE_MESH_SHAPE_PROXYTYPE: {
                auto* scaled = static_cast<const btScaledBvhTriangleMeshShape*>(s);
                btBvhTriangleMeshShape* mesh = CopyMesh(scaled->getChildShape());
                return Keep(std::make_unique<btScaledBvhTriangleMeshShape>(mesh, scaled->getLocalScaling()));
            }
            case TRIANGLE_MESH_SHAPE_PROXYTYPE:
                return CopyMesh(static_cast<const btBvhTriangleMeshShape*>(s));
            case COMPOUND_SHAPE_PROXYTYPE: {
                auto* c = static_cast<const btCompoundShape*>(s);
                // A Bullet compound does not own its children. They are kept in the same list as
                // the compound through the recursive call.
                auto* compound = Keep(std::make_unique<btCompoundShape>(true, c->getNumChildShapes()));
                for (int i = 0; i < c->getNumChildShapes(); ++i)
                    compound->addChildShape(c->getChildTransform(i), Copy(c->getChildShape(i)));
                return compound;
            }
            case EMPTY_SHAPE_PROXYTYPE:
                return Keep(std::make_unique<btEmptyShape>());
            default:
                std::fprintf(stderr, "physics_floor: shape kind %d copied as a sphere of its bounds\n",
                             s->getShapeType());
                btVector3 c;
                btScalar r;
                s->getBoundingSphere(c, r);
                return Keep(std::make_unique<btSphereShape>(r));
        }
    }
    std::size_t Triangles() const { return triangles; }

private:
    template <class T>
    T* Keep(std::unique_ptr<T> s) {
        // The raw pointer is taken before the move, which empties `s`. It keeps the derived type,
        // so callers can still set margins and scaling.
        T* raw = s.get();
        shapes.push_back(std::move(s));
        return raw;
    }
    // Bullet's mesh shape refers to vertex and index arrays that somebody else owns, so the arrays
    // are copied first and a new shape is built over the copy. It reads sub-part 0 and expects
    // float vertices and 32-bit indices.
    btBvhTriangleMeshShape* CopyMesh(const btBvhTriangleMeshShape* m) {
        const btStridingMeshInterface* from = m->getMeshInterface();
        auto& data = meshes.emplace_back(std::make_unique<MeshData>());
        const unsigned char *vertexBase = nullptr, *indexBase = nullptr;
        int numVerts = 0, stride = 0, indexStride = 0, numFaces = 0;
        PHY_ScalarType vertexType, indexType;
        from->getLockedReadOnlyVertexIndexBase(&vertexBase, numVerts, vertexType, stride, &indexBase, indexStride,
                                               numFaces, indexType, 0);
        for (int v = 0; v < numVerts; ++v) {
            // Steps by the source's own stride, which may be wider than three floats; the copy is
            // packed.
            auto* p = reinterpret_cast<const float*>(vertexBase + v * stride);
            data->vertices.insert(data->vertices.end(), {p[0], p[1], p[2]});
        }
        for (int f = 0; f < numFaces; ++f) {
            auto* i = reinterpret_cast<const int*>(indexBase + f * indexStride);
            data->indices.insert(data->indices.end(), {i[0], i[1], i[2]});
        }
        from->unLockReadOnlyVertexBase(0);
        triangles += static_cast<std::size_t>(numFaces);
        // Holds the addresses of the two vectors' data, so they must be full by now and not grow
        // afterwards. MeshData lives on the heap, so growth of `meshes` does not move it.
        data->array = std::make_unique<btTriangleIndexVertexArray>(numFaces, data->indices.data(), 3 * sizeof(int),
                                                                   numVerts, data->vertices.data(), 3 * sizeof(float));
        // The last argument has Bullet build the bounding volume tree now, which puts that cost at
        // copying time and not in a measured step.
        return Keep(std::make_unique<btBvhTriangleMeshShape>(data->array.get(), true));
    }
    struct MeshData {
        std::vector<float> vertices;
        std::vector<int> indices;
        std::unique_ptr<btTriangleIndexVertexArray> array;
    };
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<MeshData>> meshes;
    std::size_t triangles = 0;
};

// One collision object of the game's world as plain values plus a copied shape, enough to create
// it again in another Bullet world.
struct ObjectDesc {
    // Serves as an identity to compare against, not as a pointer to read through, because the
    // object may be gone by the time it is used.
    const void* source = nullptr;  // the game's object, to follow its moves
    btCollisionShape* shape = nullptr;
    btTransform xf;
    int group = 0, mask = 0, flags = 0;
    bool rigid = false;
    float mass = 0.0f;
    btVector3 inertia, gravity, linearFactor, angularFactor;
    float friction = 0.5f, restitution = 0.0f;
    bool moves = false;  // kinematic: placed where the game had it each step
};

// A hinge by the indices of its bodies. A `b` of -1 stands for an anchor in the world. The default
// limits, with low above high, mean that the hinge turns freely.
struct HingeDesc {
    int a = -1, b = -1;  // into the objects
    btTransform frameA, frameB;
    float low = 1.0f, high = -1.0f;
};

// What the hazards did in each counted frame of the game: the kinematic poses after it and the queries in it.
struct HazardRecord {
    // Sorted by address so that RecordFrame can search it. Slots and start poses use the same
    // order, so index i means the same hazard in all of them.
    std::vector<const void*> movingSources;  // sorted
    std::vector<int> movingSlots;            // the object of each moving source
    // One row per frame. With 5 moving hazards, the pose of hazard 2 in frame 3 is at 3 * 5 + 2 =
    // 17.
    std::vector<btTransform> poses;          // frames x moving
    std::vector<platform::PhysicsWorld::QueryRecord> queries;
    // The running frame's queries: a small buffer that stays in cache, moved to `queries` after the frame's timing
    // (writing the big list inside the frame first-touched a fresh page every other frame and timed the faults).
    std::vector<platform::PhysicsWorld::QueryRecord> frameQueries;
    // Running totals. Frames with 3, 0 and 5 queries give 3, 3 and 8, so the third frame's queries
    // are those from 3 up to but not including 8.
    std::vector<std::size_t> frameEnds;  // where each frame's queries end
    // Poses from when the hazards were taken, used for a hazard that is not found in the first
    // recorded frame.
    std::vector<btTransform> startPoses;
    int frames = 0;
    int maxFrames = 0;
    // Set around a counted frame only, so that queries made outside it are not kept.
    bool recording = false;
};

struct HazardDesc {
    // Owns what the `shape` pointers in `objects` refer to.
    ShapeCopier shapes;
    std::vector<ObjectDesc> objects;
    std::vector<HingeDesc> hinges;
    // The physics world's query observer is given this member's address, so the HazardDesc must
    // stay where it is while the game runs.
    HazardRecord record;
    // Counts objects whose own shape is a scaled triangle mesh; meshes inside a compound are not
    // included.
    std::size_t meshObjects = 0;
    // The late objects are the last ones in `objects`, so this count is enough to leave them out.
    std::size_t lateObjects = 0;
};

// Runs inside the timed frame, hence the capacity test: a push beyond the reserve would allocate,
// which would lengthen the frame and count as an allocation of the game. Queries past the buffer's
// capacity are dropped.
void RecordQuery(const platform::PhysicsWorld::QueryRecord& q, void* data) {
    auto* r = static_cast<HazardRecord*>(data);
    if (r->recording && r->frames < r->maxFrames && r->frameQueries.size() < r->frameQueries.capacity())
        r->frameQueries.push_back(q);
}

// Every collision object of the game's world but the cars and their wheel bodies (the floor drives those itself),
// with the same shapes, kinds, layers and Bullet order; bodies without a collider are left out.
// Objects of the game's world not in `skip` (sorted), appended to `h`.
void TakeObjects(HazardDesc& h, const std::vector<const void*>& skip) {
    const btCollisionObjectArray& objects = platform::PhysicsWorld::Current()->BulletWorld().getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i) {
        const btCollisionObject* o = objects[i];
        // Needs `skip` sorted by address, which both callers see to.
        if (std::binary_search(skip.begin(), skip.end(), static_cast<const void*>(o))) continue;
        const btCollisionShape* shape = o->getCollisionShape();
        // An empty compound has nothing to collide with.
        if (shape->isCompound() && static_cast<const btCompoundShape*>(shape)->getNumChildShapes() == 0) continue;
        ObjectDesc d;
        d.source = o;
        d.xf = o->getWorldTransform();
        // The filter bits live in the broadphase entry, so this relies on the object being in the
        // world.
        d.group = o->getBroadphaseHandle()->m_collisionFilterGroup;
        d.mask = o->getBroadphaseHandle()->m_collisionFilterMask;
        // The flags carry whether the object is static, kinematic or a trigger, which AddHazards
        // sets again on the copy.
        d.flags = o->getCollisionFlags();
        d.friction = o->getFriction();
        d.restitution = o->getRestitution();
        d.moves = o->isKinematicObject();
        if (const btRigidBody* rb = btRigidBody::upcast(o)) {
            d.rigid = true;
            // Bullet stores the inverse: 0.001 becomes a mass of 1,000, and 0, which marks a body
            // that forces cannot move, stays 0 instead of dividing by it.
            d.mass = rb->getInvMass() > 0.0f ? 1.0f / rb->getInvMass() : 0.0f;
            d.inertia = rb->getLocalInertia();
            d.gravity = rb->getGravity();
            d.linearFactor = rb->getLinearFactor();
            d.angularFactor = rb->getAngularFactor();
        }
        if (shape->getShapeType() == SCALED_TRIANGLE_MESH_SHAPE_PROXYTYPE) ++h.meshObjects;
        d.shape = h.shapes.Copy(shape);
        h.objects.push_back(d);
    }
}

// Copies the objects, then the hinges between them, then lists the kinematic ones to follow, and
// finally hooks up the query observer. `carBodies` is taken by value because it is sorted here.
void TakeHazards(HazardDesc& h, std::vector<const void*> carBodies, int maxFrames) {
    platform::PhysicsWorld* physics = platform::PhysicsWorld::Current();
    const btDiscreteDynamicsWorld& world = physics->BulletWorld();
    std::sort(carBodies.begin(), carBodies.end());
    TakeObjects(h, carBodies);
    std::vector<std::pair<const void*, int>> moving;
    for (std::size_t i = 0; i < h.objects.size(); ++i)
        if (h.objects[i].moves) moving.emplace_back(h.objects[i].source, static_cast<int>(i));
    // Finds the copy of a game object by address, -1 when it was not copied, as with the cars.
    auto indexOf = [&h](const btCollisionObject* o) {
        for (std::size_t i = 0; i < h.objects.size(); ++i)
            if (h.objects[i].source == o) return static_cast<int>(i);
        return -1;
    };
    for (int i = 0; i < world.getNumConstraints(); ++i) {
        auto* hinge = dynamic_cast<const btHingeConstraint*>(world.getConstraint(i));
        // Constraints of other kinds are left out of the copy.
        if (!hinge) continue;
        HingeDesc d;
        d.a = indexOf(&hinge->getRigidBodyA());
        // Bullet gives a hinge to the world a shared fixed body as its second body. That becomes
        // -1, and so does a second body that was not copied.
        d.b = &hinge->getRigidBodyB() == &btTypedConstraint::getFixedBody() ? -1 : indexOf(&hinge->getRigidBodyB());
        // Without its first body a hinge cannot be rebuilt.
        if (d.a < 0) continue;
        d.frameA = hinge->getAFrame();
        d.frameB = hinge->getBFrame();
        if (hinge->hasLimit()) {
            d.low = hinge->getLowerLimit();
            d.high = hinge->getUpperLimit();
        }
        h.hinges.push_back(d);
    }
    // Sorts by address while each slot travels with its source. `objects` itself keeps its order,
    // because the hinges already hold indices into it.
    std::sort(moving.begin(), moving.end());
    for (auto& [source, slot] : moving) {
        h.record.movingSources.push_back(source);
        h.record.movingSlots.push_back(slot);
        h.record.startPoses.push_back(h.objects[static_cast<std::size_t>(slot)].xf);
    }
    h.record.maxFrames = maxFrames;
    // The large lists are reserved in full here, so recording does not reallocate them in the
    // middle of a race.
    h.record.poses.reserve(static_cast<std::size_t>(maxFrames) * moving.size());
    h.record.queries.reserve(static_cast<std::size_t>(maxFrames) * 400);
    // Room for 400 queries in one frame; RecordQuery tests against this capacity.
    h.record.frameQueries.reserve(400);
    h.record.frameEnds.reserve(static_cast<std::size_t>(maxFrames) + 1);
    // From here on queries reach RecordQuery, which ignores them until `recording` is set.
    physics->queryObserver = &RecordQuery;
    physics->queryObserverData = &h.record;
}

// At the end of the race: the bodies that came loose or broke off since the start (glass shards, burst finish
// pieces) join the scene where they lie, as the bodies they are now.
void TakeLateHazards(HazardDesc& h, std::vector<const void*> skip) {
    // What was copied at the start must not be copied again, so its addresses join the cars' in
    // the skip list.
    for (const ObjectDesc& d : h.objects)
        skip.push_back(d.source);
    std::sort(skip.begin(), skip.end());
    // New objects are appended, so indices held by hinges and moving slots stay valid. With 200
    // objects before and 12 new ones, `from` is 200 and the late count 12.
    const std::size_t from = h.objects.size();
    TakeObjects(h, skip);
    for (std::size_t i = from; i < h.objects.size(); ++i)
        h.objects[i].moves = false;
    h.lateObjects = h.objects.size() - from;
}

// After a counted frame (outside its timing): where the moving hazards stand now. Only live objects are read (a
// hazard may be gone); one not found keeps its last pose.
void RecordFrame(HazardRecord& r) {
    if (r.frames >= r.maxFrames) return;
    // Copies no more than the reserve still holds, so the big list does not reallocate. Queries
    // beyond it are cut off.
    const std::size_t room = r.queries.capacity() - r.queries.size();
    r.queries.insert(r.queries.end(), r.frameQueries.begin(),
                     r.frameQueries.begin() + static_cast<std::ptrdiff_t>(std::min(room, r.frameQueries.size())));
    // Pushed for a frame without queries too, as Replay looks up a frame's range by its number.
    r.frameEnds.push_back(r.queries.size());
    const std::size_t n = r.movingSources.size();
    const std::size_t base = r.poses.size();
    r.poses.resize(base + n);
    // Fills the new row from the previous one, or from the start poses in the first frame, before
    // live poses overwrite it. This is how a vanished hazard keeps its place.
    for (std::size_t i = 0; i < n; ++i)
        r.poses[base + i] = base >= n ? r.poses[base - n + i] : r.startPoses[i];
    const btCollisionObjectArray& objects = platform::PhysicsWorld::Current()->BulletWorld().getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i) {
        const btCollisionObject* o = objects[i];
        // A hazard that has turned into a dynamic body is passed over as well, so its copy stays
        // at its last kinematic pose.
        if (!o->isKinematicObject()) continue;
        auto at = std::lower_bound(r.movingSources.begin(), r.movingSources.end(), static_cast<const void*>(o));
        // lower_bound returns the first address not below the one sought, so equality still has to
        // be tested.
        if (at == r.movingSources.end() || *at != o) continue;
        r.poses[base + static_cast<std::size_t>(at - r.movingSources.begin())] = o->getWorldTransform();
    }
    ++r.frames;
}

// ---- the same scene in plain Bullet ------------------------------------------------------------------------------

struct GroundRay : btCollisionWorld::ClosestRayResultCallback {
    const btCollisionObject* self;
    int mask;
    GroundRay(const btVector3& from, const btVector3& to, const btCollisionObject* s, int m)
        : ClosestRayResultCallback(from, to), self(s), mask(m) {}
    // Tests the object's group against the wheel's mask and skips the car's own chassis, inside
    // which the ray starts. It replaces Bullet's two-way test, so the object's own mask plays no
    // part.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return (proxy->m_collisionFilterGroup & mask) != 0 && proxy->m_clientObject != self;
    }
};

// The layer matrix by group and mask, and no pair between two objects that never move (as the game filters).
struct RawPairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        // Both sides have to accept the other; one refusal is enough to drop the pair.
        if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
            !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
            return false;
        auto* o0 = static_cast<const btCollisionObject*>(p0->m_clientObject);
        auto* o1 = static_cast<const btCollisionObject*>(p1->m_clientObject);
        const int trigger = btCollisionObject::CF_NO_CONTACT_RESPONSE;
        // A fixed rail and a kinematic hazard make no pair, but if either is a trigger the pair is
        // kept so that the overlap can be seen.
        return !o0->isStaticOrKinematicObject() || !o1->isStaticOrKinematicObject() ||
               ((o0->getCollisionFlags() | o1->getCollisionFlags()) & trigger) != 0;
    }
};

class RawScene {
public:
    // Without `hazards`: the cars on the course's static boxes only. With them: every other body and collider of the
    // race too, the kinematic ones moved as the game moved them and the game's queries of each frame made again.
    // `late`: with the bodies that came loose during the race too, from the first step (an upper bound of what
    // the hazards cost; without them, a lower one).
    RawScene(const SceneDesc& desc, const HazardDesc* hazards, bool late) : hazards(hazards), desc(desc) {
        // A plain program has no per-child layer filter (the game's own is left behind by its last world).
        gCompoundChildShapePairCallback = nullptr;
        gCompoundCompoundChildShapePairCallback = nullptr;
        // Set before any object is added, so that pairs are filtered from the first one.
        world.getPairCache()->setOverlapFilterCallback(&filter);
        world.setGravity(Bt(desc.settings.gravity));
        world.getSolverInfo().m_numIterations = 10;
        // Bullet then refreshes the bounds of active objects only and leaves the sleeping course
        // alone.
        world.setForceUpdateAllAabbs(false);
        if (hazards) AddHazards(*hazards, late);
        // With hazards the list is empty, because AddHazards has already put the static boxes in
        // along with everything else. Adding them here would double the course.
        for (const BoxDesc& b : hazards ? std::vector<BoxDesc>{} : desc.statics) {
            auto& shape = shapes.emplace_back(std::make_unique<btBoxShape>(Bt(b.halfExtents)));
            auto& o = statics.emplace_back(std::make_unique<btCollisionObject>());
            o->setCollisionShape(shape.get());
            o->setWorldTransform(btTransform(Bt(b.rotation), Bt(b.center)));
            o->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
            // Marks the box as inactive, so its bounds are not recomputed every step.
            o->forceActivationState(ISLAND_SLEEPING);
            o->setFriction(0.6f);
            world.addCollisionObject(o.get(), Bit(b.layer), Mask(b.layer));
        }
        for (const CarDesc& c : desc.cars)
            AddCar(c);
    }

    // One raw step in the order that the parts need: hazards to their recorded poses, suspension
    // casts and forces against those poses, the simulation, then the second casts, the contacts
    // and the recorded queries at the new poses.
    void Step() {
        // Walks through the recording and starts again at its end: with 3,000 recorded frames the
        // 3,001st step uses frame 0. It is -1 when there is nothing to replay.
        const int frame = hazards && hazards->record.frames > 0 ? stepIndex++ % hazards->record.frames : -1;
        if (frame >= 0) MoveHazards(hazards->record, frame);
        for (Car& car : cars)
            Drive(car);
        // Zero substeps makes Bullet advance by exactly the given time in a single step, without
        // an accumulator or interpolation.
        world.stepSimulation(kDt, 0, kDt);
        for (Car& car : cars)
            for (std::size_t i = 0; i < car.wheels.size(); ++i)
                Cast(car, i);  // the game casts again at the new poses
        // The cars-and-road scene stops here, so its figure has no contact walk and no queries.
        if (!hazards) return;
        WalkContacts();
        if (frame >= 0) Replay(hazards->record, frame);
    }

private:
    struct Wheel {
        WheelDesc desc;
        btRigidBody* body = nullptr;
        bool grounded = false;
        // Distance, point and normal are valid only while `grounded` is set; a miss leaves the old
        // values.
        float distance = 0.0f;
        btVector3 point, normal;
        // Where the wheel body was put in the previous step, from which its velocity is worked
        // out.
        btVector3 last;
    };
    struct Car {
        // Points into the scene description, which must therefore outlive the car.
        const CarDesc* desc = nullptr;
        btRigidBody* body = nullptr;
        btTransform comOffset;  // object frame to centre of mass
        int stalledSteps = 0;
        // Furthest point reached since the last reset. The very low start value makes the first
        // step count as progress.
        float bestZ = -1.0e9f;
        std::vector<Wheel> wheels;
    };

    // Layer 8 becomes 256, the form in which Bullet compares groups and masks.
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
        // Has to follow addRigidBody, which gives the body the world's gravity and would undo an
        // earlier setting.
        if (!gravity) rb->setGravity(btVector3(0, 0, 0));
        return rb.get();
    }

    // Rebuilds a car as a compound body with one free sphere body per wheel. Shapes go to `shapes`
    // and bodies to `bodies`, so a Car holds plain pointers that survive its move into `cars`.
    void AddCar(const CarDesc& c) {
        Car car;
        car.desc = &c;
        auto compound = std::make_unique<btCompoundShape>(true, 0);
        int layer = 8;
        for (const BoxDesc& b : c.boxes) {
            auto& box = shapes.emplace_back(std::make_unique<btBoxShape>(Bt(b.halfExtents)));
            // Bullet puts a body's origin at its centre of mass, so the boxes are shifted by that
            // centre to stay where they were on the car.
            compound->addChildShape(btTransform(Bt(b.rotation), Bt(b.center - c.centerOfMass)), box.get());
            // The body takes the layer of the last box; a car without boxes stays on 8.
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
            // The wheel starts fully extended, the suspension travel below its anchor, measured in
            // the car's frame.
            wheel.last = objectXf * Bt(w.anchor - Vector3::up() * w.travel);
            wheel.body = AddBody(sphere.get(), w.bodyMass, inertia,
                                 btTransform(btQuaternion::getIdentity(), wheel.last), 8, false);
            car.wheels.push_back(wheel);
        }
        cars.push_back(std::move(car));
    }

    // A body's transform is the object's transform times the centre-of-mass offset. Multiplying by
    // the inverse offset gives the object frame, in which the anchors are stored.
    btTransform ObjectTransform(const Car& car) const {
        return car.body->getWorldTransform() * car.comOffset.inverse();
    }

    // Casts from the wheel's anchor down the car's own axis, over the travel plus the radius: 0.3
    // + 0.4 = 0.7 with the default values. It stores the hit for Drive; the casts after the step
    // are made for their cost and the next Drive casts afresh.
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
        // The fraction is relative to the ray's length: a hit at 0.8 of 0.7 is 0.56 from the
        // anchor.
        w.distance = ray.m_closestHitFraction * (w.desc.travel + w.desc.radius);
        w.point = ray.m_hitPointWorld;
        w.normal = ray.m_hitNormalWorld;
    }

    // A spring suspension, a motor holding 20 m/s along the course and side grip, from the first cast of the step;
    // the wheel bodies follow the wheels as the game moves them.
    void Drive(Car& car) {
        btRigidBody& rb = *car.body;
        btTransform xf = ObjectTransform(car);
        // Past the end of the course, or fallen below it, the car goes back to its start pose half
        // a unit higher, with its speed cleared.
        if (xf.getOrigin().z() > courseEnd || xf.getOrigin().y() < courseFloor) {
            btTransform start(Bt(car.desc->rotation), Bt(car.desc->position + Vector3::up() * 0.5f));
            rb.setCenterOfMassTransform(start * car.comOffset);
            rb.setLinearVelocity(btVector3(0, 0, 0));
            rb.setAngularVelocity(btVector3(0, 0, 0));
            rb.activate(true);
            xf = start;
            // Lets the next test count the start as new progress, which also clears the stall
            // counter.
            car.bestZ = -1.0e9f;
            ++resets;
        }
        // Where the game's car would grow its wheels to climb, this one hops.
        if (xf.getOrigin().z() > car.bestZ + 0.5f) {
            car.bestZ = xf.getOrigin().z();
            car.stalledSteps = 0;
        }
        // Progress means 0.5 further along z than the best so far. The step that makes it already
        // counts as 1, so the hop comes on the 25th step after it, half a second later.
        if (++car.stalledSteps > 25) {
            btTransform hop(xf.getBasis(), xf.getOrigin() + btVector3(0, 1.5f, 2.0f));
            rb.setCenterOfMassTransform(hop * car.comOffset);
            rb.setLinearVelocity(btVector3(0, 0, 10.0f));
            rb.activate(true);
            // The directions and wheel targets below come from `xf`, so it has to match the moved
            // body.
            xf = hop;
            car.stalledSteps = 0;
            ++hops;
        }
        btVector3 up = xf.getBasis() * btVector3(0, 1, 0);
        btVector3 fwd = xf.getBasis() * btVector3(0, 0, 1);
        btVector3 side = xf.getBasis() * btVector3(1, 0, 0);
        // The part of the mass that one wheel has to push, 250 for 1,000 on four wheels. The
        // maximum avoids a division by zero for a car without wheels.
        const float share = rb.getMass() / static_cast<float>(std::max<std::size_t>(car.wheels.size(), 1));
        for (std::size_t i = 0; i < car.wheels.size(); ++i) {
            Cast(car, i);
            Wheel& w = car.wheels[i];
            float length = w.desc.travel;
            if (w.grounded) {
                // The hit distance less the radius is the suspension's length: 0.56 - 0.4 = 0.16.
                // It is kept between fully compressed and fully extended.
                length = std::clamp(w.distance - w.desc.radius, 0.0f, w.desc.travel);
                btVector3 rel = w.point - rb.getCenterOfMassPosition();
                btVector3 v = rb.getVelocityInLocalPoint(rel);
                float vUp = v.dot(up);
                // The spring reaches its full force at full compression: 20,000 over 0.3 is about
                // 66,667 per unit. The lower bound of 0.05 guards against a tiny or zero travel.
                float k = w.desc.springForce / std::max(w.desc.travel, 0.05f);
                // At a length of 0.16 the spring is compressed by 0.14, which gives about 9,333.
                // Sinking at 0.5 with a bump of 4,000 adds 2,000, because `vUp` is negative then;
                // rising subtracts the rebound force instead.
                float load = k * (w.desc.travel - length) - (vUp < 0 ? w.desc.bump : w.desc.rebound) * vUp;
                // The lower bound keeps the spring from pulling the car to the ground. The upper
                // bound cuts peaks after a drop.
                load = std::clamp(load, 0.0f, 10.0f * w.desc.springForce);
                // The force that would reach 20 m/s within this one step, limited to the load as
                // friction would be. For 250 at 19 m/s that is 12,500, cut to about 11,333 in the
                // example above.
                float drive = std::clamp(share * (20.0f - v.dot(fwd)) / kDt, -load, load);
                float grip = std::clamp(-share * v.dot(side) / kDt, -load, load);
                // Applied at the contact point and not at the centre, so that driving and braking
                // also pitch and roll the car.
                rb.applyForce(up * load + fwd * drive + side * grip, rel);
                rb.activate();
            }
            btVector3 target = xf * Bt(w.desc.anchor) - up * length;
            w.body->setCenterOfMassTransform(btTransform(btQuaternion::getIdentity(), target));
            // The distance moved since the last step as a velocity. Without it the teleported
            // sphere would meet obstacles as if at rest.
            w.body->setLinearVelocity((target - w.last) / kDt);
            w.body->activate(true);
            w.last = target;
        }
    }

    // ---- the hazards ----

    void AddHazards(const HazardDesc& h, bool late) {
        // Late objects are at the end, so leaving them out is a matter of stopping earlier.
        const std::size_t count = late ? h.objects.size() : h.objects.size() - h.lateObjects;
        for (std::size_t i = 0; i < count; ++i) {
            const ObjectDesc& d = h.objects[i];
            btCollisionObject* o = nullptr;
            if (d.rigid) {
                // A kinematic body needs zero mass and inertia, whatever was copied from the game.
                btRigidBody::btRigidBodyConstructionInfo info(d.moves ? 0.0f : d.mass, nullptr, d.shape,
                                                              d.moves ? btVector3(0, 0, 0) : d.inertia);
                info.m_startWorldTransform = d.xf;
                info.m_friction = d.friction;
                info.m_restitution = d.restitution;
                auto& rb = bodies.emplace_back(std::make_unique<btRigidBody>(info));
                // The constructor marks a massless body as static. The recorded flags replace that
                // before the body enters the world.
                rb->setCollisionFlags(d.flags);
                // Set before adding so that the world does not impose its gravity; the body's own
                // recorded gravity follows after it is added.
                rb->setFlags(rb->getFlags() | BT_DISABLE_WORLD_GRAVITY);
                rb->setSleepingThresholds(0.08f, 0.08f);
                world.addRigidBody(rb.get(), d.group, d.mask);
                rb->setGravity(d.gravity);
                rb->setLinearFactor(d.linearFactor);
                rb->setAngularFactor(d.angularFactor);
                // A kinematic body must not fall asleep, or dynamic bodies resting on it would not
                // be woken by its moves.
                if (d.moves) rb->forceActivationState(DISABLE_DEACTIVATION);
                o = rb.get();
            } else {
                auto& so = statics.emplace_back(std::make_unique<btCollisionObject>());
                so->setCollisionShape(d.shape);
                so->setWorldTransform(d.xf);
                so->setCollisionFlags(d.flags);
                so->setFriction(d.friction);
                so->setRestitution(d.restitution);
                so->forceActivationState(d.moves ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
                world.addCollisionObject(so.get(), d.group, d.mask);
                o = so.get();
            }
            // Filled once per object with none skipped, so an index into the description's
            // `objects` is also valid here. Hinges and moving slots depend on that.
            hazardObjects.push_back(o);
        }
        for (const HingeDesc& d : h.hinges) {
            auto* a = btRigidBody::upcast(hazardObjects[static_cast<std::size_t>(d.a)]);
            auto* b = d.b >= 0 ? btRigidBody::upcast(hazardObjects[static_cast<std::size_t>(d.b)]) : nullptr;
            if (!a) continue;
            auto& hinge = hinges.emplace_back(b ? std::make_unique<btHingeConstraint>(*a, *b, d.frameA, d.frameB)
                                                : std::make_unique<btHingeConstraint>(*a, d.frameA));
            // Low above high marks a hinge without limits, so no limit is set.
            if (d.low <= d.high) hinge->setLimit(d.low, d.high);
            // The second argument switches off collisions between the two bodies that the hinge
            // joins.
            world.addConstraint(hinge.get(), true);
        }
        querySphere.setMargin(0.0f);
        // This object is not added to the world. It only lends a shape and a pose to contactTest.
        queryObject.setCollisionShape(&queryBox);
    }

    // The kinematic hazards where the game had them, as the game places them before its step.
    void MoveHazards(const HazardRecord& r, int frame) {
        const std::size_t n = r.movingSlots.size();
        for (std::size_t i = 0; i < n; ++i) {
            btCollisionObject* o = hazardObjects[static_cast<std::size_t>(r.movingSlots[i])];
            o->setWorldTransform(r.poses[static_cast<std::size_t>(frame) * n + i]);
            // Refreshes the bounds at once, because Drive casts its rays before the simulation
            // step and they would otherwise search the hazard's old place.
            world.updateSingleAabb(o);
        }
    }

    struct MaskedRay : btCollisionWorld::ClosestRayResultCallback {
        bool triggers;
        MaskedRay(const btVector3& from, const btVector3& to, int mask, bool t)
            : ClosestRayResultCallback(from, to), triggers(t) {
            // A query belongs to no layer. With all group bits set it passes the object's own
            // mask, so the query's layer mask decides.
            m_collisionFilterGroup = -1;
            m_collisionFilterMask = mask;
        }
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            // Triggers are recognised by their missing contact response and skipped when the query
            // asked to ignore them.
            if (!triggers && (static_cast<const btCollisionObject*>(proxy->m_clientObject)->getCollisionFlags() &
                              btCollisionObject::CF_NO_CONTACT_RESPONSE))
                return false;
            return ClosestRayResultCallback::needsCollision(proxy);
        }
    };
    struct MaskedAllRay : btCollisionWorld::AllHitsRayResultCallback {
        MaskedAllRay(const btVector3& from, const btVector3& to, int mask) : AllHitsRayResultCallback(from, to) {
            m_collisionFilterGroup = -1;
            m_collisionFilterMask = mask;
        }
    };
    struct MaskedSweep : btCollisionWorld::ClosestConvexResultCallback {
        MaskedSweep(const btVector3& from, const btVector3& to, int mask) : ClosestConvexResultCallback(from, to) {
            m_collisionFilterGroup = -1;
            m_collisionFilterMask = mask;
        }
    };
    struct MaskedContacts : btCollisionWorld::ContactResultCallback {
        int found = 0;
        explicit MaskedContacts(int mask) {
            m_collisionFilterGroup = -1;
            m_collisionFilterMask = mask;
        }
        btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int, int,
                                 const btCollisionObjectWrapper*, int, int) override {
            // contactTest can report points that are close but still apart, so only touching or
            // overlapping ones count.
            if (cp.getDistance() <= 0.0f) ++found;
            return 0;
        }
    };
    struct AnyInBox : btBroadphaseAabbCallback {
        int mask;
        bool found = false;
        explicit AnyInBox(int m) : mask(m) {}
        bool process(const btBroadphaseProxy* proxy) override {
            // Stays true once set, whatever proxies follow. The return value asks for an early
            // end.
            found = found || (proxy->m_collisionFilterGroup & mask) != 0;
            return !found;
        }
    };

    // The game's queries of that frame, as plain Bullet calls.
    void Replay(const HazardRecord& r, int frame) {
        using Kind = platform::PhysicsWorld::QueryRecord::Kind;
        const std::size_t from = frame > 0 ? r.frameEnds[static_cast<std::size_t>(frame) - 1] : 0;
        const std::size_t to = r.frameEnds[static_cast<std::size_t>(frame)];
        for (std::size_t i = from; i < to; ++i) {
            const platform::PhysicsWorld::QueryRecord& q = r.queries[i];
            // Caps an unbounded distance. An infinite length would give an end point that Bullet
            // cannot work with.
            const float length = std::min(q.maxDistance, 1.0e5f);
            const btVector3 a = Bt(q.origin), b = Bt(q.origin + q.direction.Normalized() * length);
            const bool triggers = q.qti != platform::QueryTriggerInteraction::Ignore;
            switch (q.kind) {
                case Kind::Ray: {
                    MaskedRay ray(a, b, q.layerMask, triggers);
                    world.rayTest(a, b, ray);
                    // The result serves only to give the call an effect; nothing depends on the
                    // total.
                    queryHits += ray.hasHit();
                    break;
                }
                case Kind::RayAll: {
                    MaskedAllRay ray(a, b, q.layerMask);
                    world.rayTest(a, b, ray);
                    queryHits += ray.m_collisionObjects.size();
                    break;
                }
                // The kinds that ask for all hits are made as the same closest-hit sweep as the
                // single ones.
                case Kind::Sphere:
                case Kind::SphereAll:
                case Kind::Box:
                case Kind::BoxAll: {
                    const bool sphere = q.kind == Kind::Sphere || q.kind == Kind::SphereAll;
                    btConvexShape* shape = &querySphere;
                    if (sphere) {
                        // The shared shape is resized for each query, which avoids building a
                        // shape, and the lower limit keeps a zero radius from producing a
                        // degenerate one.
                        querySphere.setUnscaledRadius(std::max(q.radius, 1e-4f));
                    } else {
                        SizeBox(q.halfExtents);
                        shape = &queryBox;
                    }
                    const btQuaternion rot = sphere ? btQuaternion::getIdentity() : Bt(q.rotation.Normalized());
                    MaskedSweep sweep(a, b, q.layerMask);
                    world.convexSweepTest(shape, btTransform(rot, a), btTransform(rot, b), sweep, 0.0f);
                    queryHits += sweep.hasHit();
                    break;
                }
                case Kind::OverlapBox:
                case Kind::OverlapSphere: {
                    if (q.kind == Kind::OverlapBox) {
                        SizeBox(q.halfExtents);
                        // Chosen anew each time, since box and sphere queries share the one
                        // object.
                        queryObject.setCollisionShape(&queryBox);
                        queryObject.setWorldTransform(btTransform(Bt(q.rotation.Normalized()), a));
                    } else {
                        querySphere.setUnscaledRadius(std::max(q.radius, 1e-4f));
                        queryObject.setCollisionShape(&querySphere);
                        queryObject.setWorldTransform(btTransform(btQuaternion::getIdentity(), a));
                    }
                    MaskedContacts contacts(q.layerMask);
                    world.contactTest(&queryObject, contacts);
                    queryHits += contacts.found;
                    break;
                }
                case Kind::Bounds: {
                    AnyInBox box(q.layerMask);
                    // For this kind `origin` and `direction` hold the lower and upper corner of
                    // the box, not a point and a heading.
                    broadphase.aabbTest(Bt(q.origin), Bt(q.direction), box);
                    queryHits += box.found;
                    break;
                }
            }
        }
    }

    // The shape is a box with half extents of 1, so its scale equals the wanted half extents. The
    // limit of 0.0001 keeps a flat box from collapsing.
    void SizeBox(Vector3 h) {
        queryBox.setLocalScaling(btVector3(std::max(std::fabs(h.x), 1e-4f), std::max(std::fabs(h.y), 1e-4f),
                                           std::max(std::fabs(h.z), 1e-4f)));
    }

    // What a game reads of the step: every touching contact (collision and trigger callbacks).
    void WalkContacts() {
        const int manifolds = dispatcher.getNumManifolds();
        for (int m = 0; m < manifolds; ++m) {
            const btPersistentManifold* pm = dispatcher.getManifoldByIndexInternal(m);
            for (int p = 0; p < pm->getNumContacts(); ++p)
                touching += pm->getContactPoint(p).getDistance() <= 0.01f;
        }
    }

    const HazardDesc* hazards = nullptr;
    std::vector<btCollisionObject*> hazardObjects;
    std::vector<std::unique_ptr<btHingeConstraint>> hinges;
    btSphereShape querySphere{1.0f};
    btBoxShape queryBox{btVector3(1, 1, 1)};
    btCollisionObject queryObject;
    long long queryHits = 0, touching = 0;
    int stepIndex = 0;

    // Held by reference, as are the cars inside it, so the caller's description has to live as
    // long as the scene.
    const SceneDesc& desc;
    int resets = 0, hops = 0;
    RawPairFilter filter;
    // Declared in the order in which they depend on each other: the dispatcher needs the
    // configuration, and the world needs all of those above it.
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
        std::fprintf(stderr, "raw%s: manifolds=%d pairs=%d objects=%d grounded=%d", hazards ? " with hazards" : "", dispatcher.getNumManifolds(),
                     broadphase.getOverlappingPairCache()->getNumOverlappingPairs(), world.getNumCollisionObjects(),
                     grounded);
        for (Car& c : cars) {
            btVector3 p = ObjectTransform(c).getOrigin();
            std::fprintf(stderr, " car(%.1f %.1f %.1f v=%.1f m=%.0f from z=%.1f)", p.x(), p.y(), p.z(),
                         c.body->getLinearVelocity().length(), c.desc->mass, c.desc->position.z);
        }
        std::fprintf(stderr, " resets=%d hops=%d end=%.1f\n", resets, hops, courseEnd);
    }
    // The defaults are out of reach, so cars are not reset until RawStepMicros has set the real
    // bounds.
    float courseEnd = 1.0e9f;
    float courseFloor = -1.0e9f;

    // Shapes, static objects and bodies are declared after the world and so destroyed before it,
    // which is why they are taken out of it here. Hinges go first because they refer to bodies.
    ~RawScene() {
        for (auto& h : hinges)
            world.removeConstraint(h.get());
        for (auto& b : bodies)
            world.removeRigidBody(b.get());
        for (auto& o : statics)
            world.removeCollisionObject(o.get());
    }
};

// Joins the ids in the form that `--roads` reads: 13, 14 and 12 become "13;14;12", and an empty
// list an empty string.
std::string RoadsText(const std::vector<int>& roads) {
    std::string text;
    for (int id : roads)
        text += (text.empty() ? "" : ";") + std::to_string(id);
    return text;
}

// ---- one level ------------------------------------------------------------------------------------------------------

struct GameFigures {
    // Stays false on the early returns of PlayLevel, and main then skips the raw scenes.
    bool ok = false;
    int segments = 0;
    std::string roads;  // the road ids played
    int drivingFrames = 0;
    double frameMicros = 0.0;
    double stepsPerFrame = 0.0;
    double allocsPerFrame = 0.0;
    long long allocations = 0;
    std::size_t bodies = 0;
    long long manifolds = 0, contacts = 0;  // summed over the counted frames
    std::map<std::string, long long> pairKinds;  // manifolds by the kinds of their objects (verbose only)
    SceneDesc scene;
    // On the heap, so that the record's address, known to the query observer, does not change when
    // the figures are returned.
    std::unique_ptr<HazardDesc> hazards = std::make_unique<HazardDesc>();
};

// The Bullet objects of the cars' bodies and wheel bodies.
std::vector<const void*> CarObjects() {
    std::vector<const platform::Rigidbody*> carBodies;
    game::RaceCarSystem* cars = game::RaceCarSystem::Get();
    std::vector<game::CarEntity*> all{cars->PlayerCarEntity()};
    for (game::CarEntity* ai : cars->AllAiCars())
        all.push_back(ai);
    for (game::CarEntity* car : all) {
        carBodies.push_back(car->Rigidbody());
        for (platform::Rigidbody* wheel : car->Wheels()->AllWheelsRigidbodies())
            carBodies.push_back(wheel);
    }
    std::vector<const void*> objects;
    const btCollisionObjectArray& all2 = platform::PhysicsWorld::Current()->BulletWorld().getCollisionObjectArray();
    // The tag is checked first, because the user pointer is compared as a body only for objects
    // tagged as one.
    for (int i = 0; i < all2.size(); ++i)
        if (all2[i]->getUserIndex() == platform::bt::kBodyTag &&
            std::find(carBodies.begin(), carBodies.end(), all2[i]->getUserPointer()) != carBodies.end())
            objects.push_back(all2[i]);
    return objects;
}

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
    f.roads = RoadsText(row.RoadIdsList);
    // Scene and hazards are taken before the first race frame, so cars and course are recorded at
    // the start of the race.
    f.scene = TakeScene();
    const std::vector<const void*> carObjects = CarObjects();
    TakeHazards(*f.hazards, carObjects, kRawSteps);
    HazardRecord& record = f.hazards->record;

    std::vector<Clock::duration> driving;
    // The push into this list comes before the counter is read again, so a reallocation would be
    // charged to the game's frame.
    driving.reserve(kMaxFrames);
    long long allocations = 0;
    std::int64_t steps = 0;
    int raceFrames = 0;
    platform::PhysicsWorld* physics = platform::PhysicsWorld::Current();
    const char* profiled = std::getenv("PHYSICS_FLOOR_PROFILED");
    // Unset, zero or unreadable text gives 0, which means no limit.
    const int profiledFrames = profiled ? std::atoi(profiled) : 0;
    const char* from = std::getenv("PHYSICS_FLOOR_FROM");
    const int warmUp = kWarmUpFrames + (from ? std::max(0, std::atoi(from)) : 0);
    while (game.Frames() < kMaxFrames) {
        race = game::InRaceBaseSystem::Get();
        if (!race || race->IsRaceComplete()) break;
        // PHYSICS_FLOOR_PROFILED=N profiles only the first N counted frames (a shorter callgrind run), and
        // PHYSICS_FLOOR_FROM=M starts counting M frames later (a later stretch of the race).
        const bool counted = raceFrames >= warmUp && (profiledFrames <= 0 || f.drivingFrames < profiledFrames);
        const long long allocsBefore = bench::allocations.load();
        const std::int64_t stepsBefore = physics->StepCount();
        // With PHYSICS_FLOOR_ALLOCATIONS set, each allocation of a counted frame prints where it came from.
        if (counted && std::getenv("PHYSICS_FLOOR_ALLOCATIONS")) bench::allocationHook = &bench::PrintAllocationBacktrace;
        // Under callgrind (--instr-atstart=no) only the counted frames are profiled.
        record.recording = counted;
        // Keeps the reserved capacity, on which RecordQuery relies.
        record.frameQueries.clear();
        if (counted) CALLGRIND_START_INSTRUMENTATION;
        const Clock::time_point start = Clock::now();
        game.Host().RunFrame();
        const Clock::time_point end = Clock::now();
        if (counted) CALLGRIND_STOP_INSTRUMENTATION;
        // Taken off straight away, so that the bookkeeping below is not traced.
        bench::allocationHook = nullptr;
        record.recording = false;
        // The frame that sees the race complete starts the end flow: it is not a driving frame.
        race = game::InRaceBaseSystem::Get();
        if (counted && race && !race->IsRaceComplete()) {
            driving.push_back(end - start);
            // Read before RecordFrame and the verbose map, whose allocations are this program's
            // own.
            allocations += bench::allocations.load() - allocsBefore;
            steps += physics->StepCount() - stepsBefore;
            ++f.drivingFrames;
            RecordFrame(record);
            const btDispatcher* d = physics->BulletWorld().getDispatcher();
            for (int m = 0; m < d->getNumManifolds(); ++m) {
                const btPersistentManifold* pm = const_cast<btDispatcher*>(d)->getManifoldByIndexInternal(m);
                ++f.manifolds;
                f.contacts += pm->getNumContacts();
                if (std::getenv("PHYSICS_FLOOR_VERBOSE")) {
                    auto kind = [&carObjects](const btCollisionObject* o) {
                        // The cars are tested first, then triggers, since a trigger may also be
                        // static or kinematic. Anything left over is dynamic.
                        if (std::find(carObjects.begin(), carObjects.end(), o) != carObjects.end()) return 'c';
                        if (o->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) return 't';
                        if (o->isStaticObject()) return 's';
                        if (o->isKinematicObject()) return 'k';
                        return 'd';
                    };
                    char key[3] = {kind(pm->getBody0()), kind(pm->getBody1()), 0};
                    // A pair may come in either order, so sorting the letters files "sc" and "cs"
                    // under one key.
                    if (key[0] > key[1]) std::swap(key[0], key[1]);
                    ++f.pairKinds[key];
                }
            }
        } else if (counted) {
            // Not a driving frame: its queries are not the race's.
            record.queries.resize(record.frameEnds.empty() ? 0 : record.frameEnds.back());
        }
        // Also advances the frame count that bounds this loop, so it has to run on every pass,
        // counted or not.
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
    physics->queryObserver = nullptr;
    // Has to happen before this function returns, since the game and its world are destroyed then.
    TakeLateHazards(*f.hazards, carObjects);
    return f;
}

// Builds a raw scene, lets it settle and returns the trimmed mean of its step. The course's bounds
// come from the static boxes in all three variants, so cars are reset at the same places.
double RawStepMicros(const SceneDesc& desc, const HazardDesc* hazards, bool late = false) {
    RawScene raw(desc, hazards, late);
    float end = -1.0e9f, floor = 1.0e9f;
    for (const BoxDesc& b : desc.statics) {
        end = std::max(end, b.center.z);
        floor = std::min(floor, b.center.y);
    }
    // Cars turn back before the road ends. With the last box centred at z = 1,000 the limit is
    // 960, and with the lowest centre at -0.5 the floor is -20.5.
    raw.courseEnd = end - 40.0f;
    raw.courseFloor = floor - 20.0f;
    // Untimed steps, six seconds of simulation, in which cars drop onto their wheels and pairs and
    // contacts build up.
    for (int i = 0; i < 300; ++i)
        raw.Step();
    std::vector<Clock::duration> steps;
    steps.reserve(kRawSteps);
    for (int i = 0; i < kRawSteps; ++i) {
        const Clock::time_point start = Clock::now();
        raw.Step();
        steps.push_back(Clock::now() - start);
    }
    double us = TrimmedMeanMicros(steps);
    // Printed after the timing, so it does not disturb it.
    if (std::getenv("PHYSICS_FLOOR_VERBOSE")) raw.Describe();
    return us;
}

// "13;14;12" (commas too) as road ids; empty when any is not a positive number.
std::vector<int> ParseRoads(const std::string& text) {
    std::vector<int> roads;
    std::size_t at = 0;
    // The `<=` lets a trailing separator yield one more, empty item, so "13;" is rejected rather
    // than read as 13. Empty text is rejected in the same way.
    while (at <= text.size()) {
        const std::size_t end = std::min(text.find_first_of(";,", at), text.size());
        const std::string item = text.substr(at, end - at);
        char* rest = nullptr;
        const long id = std::strtol(item.c_str(), &rest, 10);
        // Text left over after the digits, as in "13x", rejects the whole list, not just the item.
        // Numbers too large for strtol come back as its limit and fail the range test.
        if (item.empty() || *rest != '\0' || id <= 0 || id > 1000000) return {};
        roads.push_back(static_cast<int>(id));
        at = end + 1;
    }
    return roads;
}


}  // namespace

int main(int argc, char** argv) {
    // Each level, with the road ids it plays instead of its own when `--roads` stood before it.
    std::vector<std::pair<int, std::vector<int>>> levels;
    // Ids waiting for the next level argument.
    std::vector<int> roads;
    const char* usage = "usage: physics_floor [[--roads ID;ID;...] LEVEL ...]\n";
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--roads") {
            roads = i + 1 < argc ? ParseRoads(argv[i + 1]) : std::vector<int>{};
            if (roads.empty()) {
                std::fprintf(stderr, "physics_floor: --roads wants road ids such as 13;14;12, not %s\n%s",
                             i + 1 < argc ? argv[i + 1] : "nothing", usage);
                return 2;
            }
            // Steps over the list, which would otherwise be read as a level.
            ++i;
            continue;
        }
        // Text that is not a number becomes 0 and is refused by the range test.
        const int level = std::atoi(argv[i]);
        if (level < 1 || level > 120) {
            std::fprintf(stderr, "physics_floor: levels are 1 to 120, not %s\n%s", argv[i], usage);
            return 2;
        }
        levels.emplace_back(level, std::move(roads));
        // The roads apply to one level only. After the move the vector's content is unspecified,
        // so it is emptied explicitly.
        roads.clear();
    }
    if (!roads.empty()) {
        std::fprintf(stderr, "physics_floor: --roads names no level after it\n%s", usage);
        return 2;
    }
    if (levels.empty()) levels = {{105, {}}, {103, {}}, {104, {}}, {6, {}}};
    int failures = 0;
    for (const auto& [level, levelRoads] : levels) {
        game::Table::LevelTable::OverrideRoadIdsForTests(level, levelRoads);
        GameFigures game = PlayLevel(level);
        // Taken back before the result is looked at, so a failed level does not leave its roads
        // behind.
        game::Table::LevelTable::OverrideRoadIdsForTests(level, {});
        if (!game.ok) {
            // The remaining levels still run; a failure shows in the exit code, 1 here against 2
            // for wrong arguments.
            ++failures;
            continue;
        }
        // The three scenes are built one after another from the same copies, each in a Bullet
        // world of its own.
        const double raw = RawStepMicros(game.scene, game.hazards.get());
        const double rawLate = RawStepMicros(game.scene, game.hazards.get(), true);
        const double floor = RawStepMicros(game.scene, nullptr);
        const HazardDesc& h = *game.hazards;
        if (std::getenv("PHYSICS_FLOOR_VERBOSE"))
            std::fprintf(stderr, "game: manifolds=%.1f contacts=%.1f per frame\n",
                         static_cast<double>(game.manifolds) / game.drivingFrames,
                         static_cast<double>(game.contacts) / game.drivingFrames);
        // Filled in verbose runs only, so otherwise this prints nothing.
        for (const auto& [kinds, n] : game.pairKinds)
            std::fprintf(stderr, "  %s %.1f\n", kinds.c_str(), static_cast<double>(n) / game.drivingFrames);
        std::printf(
            "level=%d segments=%d roads=%s cars=%zu objects=%zu late=%zu moving=%zu meshes=%zu triangles=%zu "
            "hinges=%zu queries_per_frame=%.1f | game: frame_us=%.1f allocs_per_frame=%.3f | raw bullet with "
            "hazards: step_us=%.1f | frame/step=%.2f frame-step_us=%.1f | with the loose bodies from the start: "
            "step_us=%.1f | frame/step=%.2f\n",
            level, game.segments, game.roads.c_str(), game.scene.cars.size(), h.objects.size(), h.lateObjects,
            h.record.movingSources.size(), h.meshObjects, h.shapes.Triangles(), h.hinges.size(),
            h.record.frames > 0 ? static_cast<double>(h.record.frameEnds.back()) / h.record.frames : 0.0,
            game.frameMicros, game.allocsPerFrame, raw, game.frameMicros / raw, game.frameMicros - raw, rawLate,
            game.frameMicros / rawLate);
        std::printf(
            "level=%d segments=%d cars=%zu static_boxes=%zu bodies=%zu | game: frame_us=%.1f "
            "steps_per_frame=%.2f allocs_per_frame=%.3f (%lld) over %d frames | raw bullet: step_us=%.1f | "
            "frame/step=%.2f frame-step_us=%.1f (cars and road only)\n",
            level, game.segments, game.scene.cars.size(), game.scene.statics.size(), game.bodies, game.frameMicros,
            game.stepsPerFrame, game.allocsPerFrame, game.allocations, game.drivingFrames, floor,
            game.frameMicros / floor, game.frameMicros - floor);
        // Shows a level's figures as soon as they are ready, even when the output goes to a file
        // or a pipe.
        std::fflush(stdout);
    }
    return failures == 0 ? 0 : 1;
}
