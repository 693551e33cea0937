#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/engine/PlayerLoop.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsSettings.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/RaycastHit.h"

class btCollisionObject;
class btCollisionShape;
class btConvexShape;
class btVector3;
class btDiscreteDynamicsWorld;

namespace platform {

class Collider;
class GameObject;
class HingeJoint;
class Rigidbody;
class WheelCollider;

// The one physics world of a running game, made by the Engine. Each fixed step: moved transforms are synced in
// (before the behaviours' FixedUpdate and again after it), then wheel colliders, buffered forces and velocity
// changes, one Bullet step of the fixed delta, poses written back, wheel contact taken again at the new poses,
// then collision and trigger callbacks.
// Bodies and colliders watch their transforms: a write queues exactly the ones it moves, and a sync (before each
// query and step) re-places those, in registration order.
class PhysicsWorld {
public:
    explicit PhysicsWorld(PlayerLoop* loop = nullptr);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    static PhysicsWorld* Current() { return current; }
    // Bodies and colliders count themselves while they exist; the world keeps room in its lists for all of them, so
    // one that joins mid-race (a glass wall's shard) grows nothing.
    static void BodyMade();
    static void BodyGone() { --existingBodies; }
    static void ColliderMade();
    static void ColliderGone() { --existingColliders; }

    const PhysicsSettings& Settings() const { return settings; }
    void ApplySettings(const PhysicsSettings& s);
    Vector3 Gravity() const { return settings.gravity; }
    void SetGravity(Vector3 g);
    void SetLayersCollide(int a, int b, bool collide);
    bool autoSyncTransforms = true;
    bool queriesHitTriggers = true;

    // Pushes transform writes (pose, scale, layer, parent) and pending registrations into the physics world.
    void SyncTransforms();
    // One fixed step after the behaviours' FixedUpdate: wheels, forces, simulation, write-back, callbacks.
    void Step(float dt);

    // Queries. Results are ordered by distance, then by registration order; `out` is caller-owned.
    bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                 QueryTriggerInteraction qti);
    int RaycastAll(Vector3 origin, Vector3 direction, std::span<RaycastHit> out, float maxDistance, int layerMask,
                   QueryTriggerInteraction qti);
    bool SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                    QueryTriggerInteraction qti);
    int SphereCastAll(Vector3 origin, float radius, Vector3 direction, std::span<RaycastHit> out, float maxDistance,
                      int layerMask, QueryTriggerInteraction qti);
    bool BoxCast(Vector3 center, Vector3 halfExtents, Vector3 direction, RaycastHit& hit, Quaternion orientation,
                 float maxDistance, int layerMask, QueryTriggerInteraction qti);
    int BoxCastAll(Vector3 center, Vector3 halfExtents, Vector3 direction, std::span<RaycastHit> out,
                   Quaternion orientation, float maxDistance, int layerMask, QueryTriggerInteraction qti);
    // Colliders overlapping the volume, in registration order.
    int OverlapBox(Vector3 center, Vector3 halfExtents, std::span<Collider*> out, Quaternion orientation, int layerMask,
                   QueryTriggerInteraction qti);
    int OverlapSphere(Vector3 center, float radius, std::span<Collider*> out, int layerMask,
                      QueryTriggerInteraction qti);
    // Whether the broadphase box of a collider (trigger or not) on `layerMask` meets the box `min`..`max`. False
    // means no overlap query inside that box can find anything there: a cheap test before many such queries.
    bool AnyBoundsOverlap(Vector3 min, Vector3 max, int layerMask);

    // What a query asked, for a benchmark that replays a frame's queries in another world. The wheels' own casts
    // in the step are not reported.
    struct QueryRecord {
        enum class Kind : std::uint8_t { Ray, RayAll, Sphere, SphereAll, Box, BoxAll, OverlapBox, OverlapSphere, Bounds };
        Kind kind = Kind::Ray;
        Vector3 origin;     // centre, or the bounds' min
        Vector3 direction;  // the bounds' max for Bounds
        Vector3 halfExtents;
        Quaternion rotation;
        float radius = 0.0f;
        float maxDistance = 0.0f;
        int layerMask = 0;
        QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal;
    };
    void (*queryObserver)(const QueryRecord&, void* data) = nullptr;
    void* queryObserverData = nullptr;
    // The Bullet world itself, read-only, for benchmarks that rebuild the scene.
    const btDiscreteDynamicsWorld& BulletWorld() const;

    // Longest cast the world accepts; longer (or infinite) lengths are clamped to it.
    static constexpr float kMaxCastDistance = 1.0e5f;

    // Bookkeeping, for tests and benchmarks.
    std::size_t BodyCount() const { return bodies.size(); }
    // Bodies and colliders queued to be re-placed at the next sync.
    std::size_t MovedBodyCount() const { return movedBodies.size(); }
    std::size_t MovedColliderCount() const { return movedColliders.size(); }
    std::size_t ContactPairCount() const { return pairs.size(); }
    std::int64_t StepCount() const { return stepCount; }

    // Builds the Bullet parts of the bodies and colliders at and below `root` (inactive ones too) and makes room
    // for them in the world's lists, so that switching them on later (a pane shattering) allocates nothing here.
    void Prebuild(GameObject* root);

    // Registration, called by the components.
    void AddBody(Rigidbody* body);
    void RemoveBody(Rigidbody* body);
    void MarkPending(Collider* collider);
    void RemoveCollider(Collider* collider);
    void AddJoint(HingeJoint* joint);
    void RemoveJoint(HingeJoint* joint);
    void DropJointConstraint(HingeJoint* joint);
    void AddWheel(WheelCollider* wheel);
    void RemoveWheel(WheelCollider* wheel);
    // A watched transform changed: the body or collider is re-placed at the next sync.
    void BodyMoved(Rigidbody* body);
    void ColliderMoved(Collider* collider);
    void QueueMassRefresh(Rigidbody* body);
    void RefreshBodyFlags(Rigidbody* body);
    void RefreshMass(Rigidbody* body);
    void PrepareBody(Rigidbody* body, bool fromTransform);
    // Refreshes the mass properties and puts the body's object at (p, q).
    void PlaceBody(Rigidbody* body, Vector3 p, Quaternion q);
    // Colliders enabled, disabled or moved between bodies since the last step join their new home.
    void ResolvePending();
    // Pending registrations and transform writes reach the world (what every query does first).
    void BeforeQuery();

private:
    friend class WheelCollider;
    struct Pair {
        Collider* a = nullptr;  // lower serial first
        Collider* b = nullptr;
        bool trigger = false;
    };
    struct ContactRef {
        Collider* a;
        Collider* b;
        int manifold;
        int point;
        bool swapped;  // a is the manifold's body 1
        bool trigger;
    };
    enum class EventKind : std::uint8_t {
        CollisionEnter,
        CollisionStay,
        CollisionExit,
        TriggerEnter,
        TriggerStay,
        TriggerExit
    };
    struct Event {
        EventKind kind;
        Collider* self;
        Collider* other;
        int collision;  // index into collisionPool, -1 for triggers
    };

    void MakeBulletBody(Rigidbody* body);
    void Attach(Collider* c);
    void Detach(Collider* c);
    void AddStandalone(Collider* c);
    void RebuildShape(Collider* c);
    void UpdateCompoundFilter(Rigidbody* body);
    void ReAddBody(Rigidbody* body);
    void SyncCollider(Collider* c, bool force);
    // Re-places the queued bodies and colliders, then re-prepares the bodies whose mass properties changed.
    void SyncMoved();
    void SyncBody(Rigidbody* body, bool force);
    void PlaceFollowers();
    void BuildJoints();
    void ApplyPendingForces(Rigidbody* body, float dt);

    void WriteBack();
    void ProcessContacts();
    void FillCollision(Collision& col, Collider* self, Collider* other, std::size_t from, std::size_t to);
    void Dispatch(const Event& e);
    void Observe(QueryRecord::Kind kind, Vector3 origin, Vector3 direction, Vector3 halfExtents, Quaternion rotation,
                 float radius, float maxDistance, int layerMask, QueryTriggerInteraction qti) const {
        if (queryObserver && !wheelCasting)
            queryObserver({kind, origin, direction, halfExtents, rotation, radius, maxDistance, layerMask, qti},
                          queryObserverData);
    }
    void DropFromContacts(Collider* c);
    bool PassesFilter(const Collider* c, int layerMask, QueryTriggerInteraction qti) const;
    // The colliders the placed query object overlaps, in registration order.
    int Overlap(std::span<Collider*> out, int layerMask, QueryTriggerInteraction qti);
    // The query object's box (as a contact test takes it) meets a broadphase box on `layerMask`.
    bool QueryMayTouch(int layerMask) const;
    // A broadphase box on `layerMask` meets the box lo..hi.
    bool BroadphaseMeets(const btVector3& lo, const btVector3& hi, int layerMask) const;
    // The world's objects on `layerMask`'s layers, in Bullet's order, when there are only a few of them (the cars'
    // layer): a query tests those directly instead of walking the whole broadphase tree. Null when there are many.
    const std::vector<btCollisionObject*>* FewOnLayers(int layerMask);
    // Bullet objects were added or removed (or re-added under other layers).
    void StructureChanged() { ++structureSerial; }
    int SweepAll(btConvexShape* shape, Vector3 origin, Quaternion rotation, Vector3 direction,
                 std::span<RaycastHit> out, float maxDistance, int layerMask, QueryTriggerInteraction qti,
                 bool closestOnly);

    static inline PhysicsWorld* current = nullptr;
    static inline std::size_t existingBodies = 0, existingColliders = 0;
    void RoomForBodies();
    void RoomForColliders();
    PhysicsWorld* previous = nullptr;
    PlayerLoop* loop = nullptr;
    PlayerLoop::HookId preHook = 0, stepHook = 0;
    PhysicsSettings settings;

    struct Bullet;
    std::unique_ptr<Bullet> bt;

    std::vector<Rigidbody*> bodies;
    std::vector<Collider*> colliders;  // every registered collider, by registration
    std::vector<Collider*> pendingColliders;
    std::vector<WheelCollider*> wheels;
    std::vector<HingeJoint*> joints;
    std::uint64_t nextSerial = 1;
    std::uint64_t nextBodySerial = 1;
    std::vector<Rigidbody*> movedBodies;
    std::vector<Collider*> movedColliders;
    std::vector<Rigidbody*> massQueue;
    // The body whose pose the step is writing back: its own colliders need no re-placing for that write.
    Rigidbody* writingBack = nullptr;
    bool structureDirty = false;
    bool wheelCasting = false;  // the step's own wheel casts: not reported to the query observer
    std::int64_t stepCount = 0;

    std::vector<ContactRef> contactRefs;
    std::vector<Pair> pairs, previousPairs;
    std::vector<Event> events;
    std::vector<Collision> collisionPool;
    std::size_t collisionsUsed = 0;
    std::size_t dispatchIndex = 0;
    bool dispatching = false;

    struct LayerObjects {
        int mask = 0;
        std::uint64_t serial = 0;  // structureSerial when taken; 0: empty
        bool few = false;
        std::vector<btCollisionObject*> objects;
    };
    // Room for every mask a race queries in one frame (a list taken again each time would cost more than the walk).
    std::array<LayerObjects, 8> layerObjects;
    std::size_t nextLayerObjects = 0;
    std::uint64_t structureSerial = 1;

    std::vector<Collider*> belowScratch;  // colliders below a body being added
    std::vector<Rigidbody*> prebuildBodies;
    std::vector<RaycastHit> hitScratch;
    std::vector<Collider*> overlapScratch;
};

}  // namespace platform
