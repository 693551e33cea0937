/*
 * Runs a Bullet world behind the engine's bodies, colliders, joints and wheels, and answers casts
 * and overlaps against it. Changes to components are queued (pending colliders, moved bodies and
 * colliders, mass refreshes) and carried into Bullet by SyncTransforms, which Step calls first and
 * queries call while auto-sync is on. Step then drives the wheels, applies gathered forces,
 * simulates, writes poses back to the transforms and turns Bullet's contacts into enter, stay and
 * exit callbacks. Serial numbers given at registration order the syncing, the contacts and the
 * query results, so equal input gives equal order.
 */
#include "platform/physics/PhysicsWorld.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RoomForAll.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/wheel/WheelCollider.h"

namespace platform {

using bt::FromBt;
using bt::ToBt;

namespace {

// Contacts closer than this count as touching; Bullet keeps points a little apart for stability.
constexpr float kContactSlop = 0.01f;
// Bullet lets a body fall asleep once its linear and angular speeds have both stayed under these
// for a while; ApplyPendingForces and WriteBack then pass over it.
constexpr float kLinearSleepThreshold = 0.08f;
constexpr float kAngularSleepThreshold = 0.08f;
// Contact room reserved in a pooled Collision. A pair with more contacts still works: its vector
// grows and keeps the larger buffer for later steps.
constexpr std::size_t kPooledContacts = 8;
constexpr std::size_t kFewObjects = 32;  // a layer with no more objects is queried from its list, not the tree

// Takes a layer in 0..31. The shift is unsigned because layer 31 lands on the sign bit; the result
// is negative as an int but still a valid single bit for Bullet's filters.
int LayerBit(int layer) {
    return static_cast<int>(1u << static_cast<unsigned>(layer));
}

// The user index tells what the user pointer holds, so the tag is checked before the cast. A
// collider's own object gives null here.
Rigidbody* BodyOfObject(const btCollisionObject* o) {
    if (o->getUserIndex() == bt::kBodyTag) return static_cast<Rigidbody*>(o->getUserPointer());
    return nullptr;
}

// Finds colliders that have a Bullet object of their own: those without a body above them and
// those that answer Standalone(). A collider inside a body's compound is not found this way but
// through ColliderOf.
Collider* StandaloneOf(const btCollisionObject* o) {
    if (o->getUserIndex() == bt::kColliderTag) return static_cast<Collider*>(o->getUserPointer());
    return nullptr;
}

bool PoseDiffers(Vector3 a, Vector3 b, float eps) {
    return std::fabs(a.x - b.x) > eps || std::fabs(a.y - b.y) > eps || std::fabs(a.z - b.z) > eps;
}
// Compares components, so q and -q count as different although they are the same rotation. The
// cost is at most one needless mass refresh.
bool RotDiffers(Quaternion a, Quaternion b, float eps) {
    return std::fabs(a.x - b.x) > eps || std::fabs(a.y - b.y) > eps || std::fabs(a.z - b.z) > eps ||
           std::fabs(a.w - b.w) > eps;
}

// Pose of a collider's centre in its body's (unscaled) frame, composed from local poses so that it stays exact far
// from the origin; falls back to world poses for a collider that is not below its body.
void RelativePose(const Transform* t, const Transform* bodyT, Vector3 center, Vector3& pos, Quaternion& rot) {
    // Climbs from the collider to the body, carrying the centre into each parent's frame. With
    // centre (1,0,0) on an object at local (0,2,0) with scale 2 and no rotation, p becomes
    // (2,2,0). The body's own world position never enters, so large coordinates cost no precision.
    Vector3 p = center;
    Quaternion q = Quaternion::identity();
    const Transform* x = t;
    for (; x && x != bodyT; x = x->Parent()) {
        p = x->LocalPosition() + x->LocalRotation() * Vector3::Scale(x->LocalScale(), p);
        q = x->LocalRotation() * q;
    }
    if (x == bodyT) {
        // Bullet's body frame has no scale, so the body's own scale is multiplied into the offset
        // here. The rotation is normalised because a product of several quaternions drifts from
        // unit length.
        pos = Vector3::Scale(bodyT->LossyScale(), p);
        rot = q.Normalized();
        return;
    }
    Quaternion inv = Quaternion::Inverse(bodyT->Rotation());
    pos = inv * (t->TransformPoint(center) - bodyT->Position());
    rot = (inv * t->Rotation()).Normalized();
}

// Whether a leaf of `tree` whose box meets `bounds` belongs to a group in `mask`: the candidates a contact test
// would go on to test, found without its allocated walk. A tree deeper than the stack answers true (the full
// test then decides).
bool AnyProxyIn(const btDbvt& tree, const btDbvtVolume& bounds, int mask) {
    if (!tree.m_root) return false;
    constexpr int kStack = 128;
    const btDbvtNode* stack[kStack];
    int n = 0;
    stack[n++] = tree.m_root;
    while (n > 0) {
        const btDbvtNode* node = stack[--n];
        // A node's box encloses those of its children, so a miss here rules out the whole subtree.
        if (!Intersect(node->volume, bounds)) continue;
        if (node->isleaf()) {
            if (static_cast<const btBroadphaseProxy*>(node->data)->m_collisionFilterGroup & mask) return true;
            continue;
        }
        // Each level descended leaves at most one sibling waiting, so an inner node at depth d is
        // reached with at most d entries on the stack; the limit is met at depth 127. True is the
        // answer that costs a full test and loses no hit.
        if (n + 2 > kStack) return true;
        stack[n++] = node->childs[0];
        stack[n++] = node->childs[1];
    }
    return false;
}

float ClampDistance(float d) {
    // Written as a negated comparison because every comparison with NaN is false: `d < 0` would
    // let NaN through to the min below.
    if (!(d >= 0.0f)) return 0.0f;  // NaN and negatives
    return std::min(d, PhysicsWorld::kMaxCastDistance);
}

}  // namespace

// Access to collider and body internals for the Bullet callbacks below.
struct PhysicsAccess {
    static Collider* ColliderOf(const btCollisionObject* o, int child) {
        if (Collider* c = StandaloneOf(o)) return c;
        Rigidbody* b = BodyOfObject(o);
        if (!b) return nullptr;
        // Child i of the compound is colliders[i]: Attach appends to both lists together and
        // Detach mirrors Bullet's swap, so the index Bullet reports can be used directly.
        if (child >= 0 && child < static_cast<int>(b->colliders.size()))
            return b->colliders[static_cast<std::size_t>(child)];
        // Without a usable child index a body with a single collider is still unambiguous. That
        // case is normal: RefreshMass may give such a body the collider's shape itself, which has
        // no children. With several colliders the answer is null and callers drop the hit.
        return b->colliders.size() == 1 ? b->colliders[0] : nullptr;
    }
    static Rigidbody* OwnerBody(const btCollisionObject* o) {
        if (Rigidbody* b = BodyOfObject(o)) return b;
        // A collider that rides along with a body keeps its own Bullet object, so the body is
        // reached through the collider.
        if (Collider* c = StandaloneOf(o)) return c->body;
        return nullptr;
    }
    static bool IsTriggerObject(const btCollisionObject* o) {
        Collider* c = StandaloneOf(o);
        return c && c->isTrigger;
    }
    static int Layer(const Collider* c) { return c->layer; }
    static bool Trigger(const Collider* c) { return c->isTrigger; }
    static std::uint64_t Serial(const Collider* c) { return c->serial; }
    static bool Kinematic(const Rigidbody* b) { return b->isKinematic; }
    // A kinematic body with no collider of its own, no joint and no move this step: its velocity reaches nothing.
    static bool Inert(const Rigidbody* b) {
        return b->isKinematic && !b->hasKinematicTarget && b->joints == 0 && b->compound->getNumChildShapes() == 0 &&
               b->rb->getCollisionShape() == b->compound.get();
    }
};

namespace {

// Bullet's child-pair callbacks are plain global function pointers without user data, so the
// matrix to use is reached through this pointer. ApplySettings sets it, and the destructor hands
// it back to the world that was current before.
const PhysicsSettings* gActiveSettings = nullptr;

// Per child-shape layer filter inside compounds (the broadphase only sees whole bodies).
bool ChildShapesCollide(const btCollisionShape* s0, const btCollisionShape* s1) {
    // RebuildShape stores the collider in its shape. Shapes without one, such as the compound
    // itself, pass, which leaves the decision to the checks on the colliders.
    auto* c0 = static_cast<const Collider*>(s0->getUserPointer());
    auto* c1 = static_cast<const Collider*>(s1->getUserPointer());
    if (!c0 || !c1 || !gActiveSettings) return true;
    return gActiveSettings->LayersCollide(PhysicsAccess::Layer(c0), PhysicsAccess::Layer(c1));
}

// Broadphase pair filter: layer matrix, nothing against its own body, no static/kinematic pairs unless a trigger
// is involved, and no pair without any body.
struct PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        // Both directions must agree. A body's group and mask join the layers of all its
        // colliders, so a pair can pass here and still have child shapes that ignore each other;
        // ChildShapesCollide sorts those out.
        if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
            !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
            return false;
        auto* o0 = static_cast<const btCollisionObject*>(p0->m_clientObject);
        auto* o1 = static_cast<const btCollisionObject*>(p1->m_clientObject);
        Rigidbody* b0 = PhysicsAccess::OwnerBody(o0);
        Rigidbody* b1 = PhysicsAccess::OwnerBody(o1);
        // One comparison covers two rules: a follower never meets its own body, and two objects
        // without a body (both null) never pair, not even if one is a trigger.
        if (b0 == b1) return false;
        // BodyOfObject is asked as well because a follower belongs to a dynamic body while its own
        // object is kinematic; alone it does not make the pair dynamic.
        bool dynamic = (b0 && !PhysicsAccess::Kinematic(b0) && BodyOfObject(o0)) ||
                       (b1 && !PhysicsAccess::Kinematic(b1) && BodyOfObject(o1));
        bool trigger = PhysicsAccess::IsTriggerObject(o0) || PhysicsAccess::IsTriggerObject(o1);
        return dynamic || trigger;
    }
};

// Bullet's world, but an inert kinematic body (the finish pieces waiting to be released) skips the kinematic
// velocity Bullet works out for it each step. It stays active and in its place, so the broadphase sees the same
// box updates in the same order. A kinematic body's velocity is only ever worked out from its moves: one not
// moved since its pose was saved has none.
struct DynamicsWorld : btDiscreteDynamicsWorld {
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
    void saveKinematicState(btScalar timeStep) override {
        for (int i = 0; i < m_collisionObjects.size(); ++i) {
            btRigidBody* body = btRigidBody::upcast(m_collisionObjects[i]);
            // Upcast gives null for objects that are not rigid bodies, so followers, though
            // flagged kinematic, are passed over here.
            if (!body || body->getActivationState() == ISLAND_SLEEPING || !body->isKinematicObject()) continue;
            if (Rigidbody* b = BodyOfObject(body); b && PhysicsAccess::Inert(b)) {
                // Not moved since its pose was last saved: what Bullet would work out is no velocity.
                if (!body->getLinearVelocity().isZero()) body->setLinearVelocity(btVector3(0, 0, 0));
                if (!body->getAngularVelocity().isZero()) body->setAngularVelocity(btVector3(0, 0, 0));
                continue;
            }
            body->saveKinematicState(timeStep);
        }
    }
};

}  // namespace

// Members are built top to bottom and destroyed in reverse. The world holds pointers to the
// configuration, dispatcher, broadphase and solver, so these stand above it and outlive it.
struct PhysicsWorld::Bullet {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    DynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    PairFilter filter;
    // Query shapes and object are reused so that queries need not allocate them; whatever a query
    // sets is overwritten by the next one. The box has half extents of 1, so its local scaling
    // equals the half extents asked for.
    btSphereShape querySphere{1.0f};
    btBoxShape queryBox{btVector3(1, 1, 1)};
    btCollisionObject queryObject;
};

// Worlds nest: the one current so far is remembered before `current` is overwritten, and becomes
// current again when this one is destroyed. That works for worlds destroyed in the reverse order
// of their creation.
PhysicsWorld::PhysicsWorld(PlayerLoop* playerLoop) : previous(current), loop(playerLoop), bt(new Bullet) {
    current = this;
    bt->world.getPairCache()->setOverlapFilterCallback(&bt->filter);
    bt->world.getSolverInfo().m_numIterations = 10;
    // Static colliders move only through SyncCollider, which refreshes their boxes itself.
    bt->world.setForceUpdateAllAabbs(false);
    gCompoundChildShapePairCallback = &ChildShapesCollide;
    gCompoundCompoundChildShapePairCallback = &ChildShapesCollide;
    ApplySettings(PhysicsSettings{});
    contactRefs.reserve(1024);
    pairs.reserve(256);
    previousPairs.reserve(256);
    events.reserve(512);
    collisionPool.reserve(512);
    // Collisions with room for a manifold's worth of contacts, so that steps with contacts allocate nothing.
    collisionPool.resize(512);
    for (Collision& c : collisionPool)
        c.contacts.reserve(kPooledContacts);
    hitScratch.reserve(64);
    overlapScratch.reserve(64);
    for (LayerObjects& l : layerObjects)
        l.objects.reserve(kFewObjects);
    movedBodies.reserve(256);
    movedColliders.reserve(1024);
    massQueue.reserve(64);
    // Bodies and colliders made before this world raised the counters but found no world to make
    // room in, so the lists catch up here.
    RoomForBodies();
    RoomForColliders();
    // Without a loop nothing is hooked, and the world advances when its methods are called
    // directly. The hooks capture `this`, which is why the destructor removes them before anything
    // else.
    if (loop) {
        preHook = loop->AddHook(LoopPhase::PreFixedUpdate, 0, [this] { SyncTransforms(); });
        stepHook = loop->AddHook(LoopPhase::PhysicsStep, 0, [this] { Step(Time::FixedDeltaTime()); });
    }
}

PhysicsWorld::~PhysicsWorld() {
    if (loop) {
        loop->RemoveHook(preHook);
        loop->RemoveHook(stepHook);
    }
    // Components outliving the world (objects destroyed later) must not reach back into it.
    while (!joints.empty())
        RemoveJoint(joints.back());
    // RemoveBody detaches the body's colliders and marks them pending, so the pending list is
    // emptied after this loop; emptied before, it would fill again.
    while (!bodies.empty())
        RemoveBody(bodies.back());
    for (Collider* c : pendingColliders)
        c->pending = false;
    pendingColliders.clear();
    while (!colliders.empty())
        Detach(colliders.back());
    for (WheelCollider* w : wheels)
        w->world = nullptr;
    // The pointer leads into this object's settings, so it has to be cleared or moved to the
    // previous world before the members go.
    if (gActiveSettings == &settings) gActiveSettings = nullptr;
    current = previous;
    if (current) gActiveSettings = &current->settings;
}

void PhysicsWorld::ApplySettings(const PhysicsSettings& s) {
    settings = s;
    gActiveSettings = &settings;
    autoSyncTransforms = s.autoSyncTransforms;
    queriesHitTriggers = s.queriesHitTriggers;
    SetGravity(s.gravity);
    // Filters depend on the matrix: re-add everything.
    for (Rigidbody* b : bodies)
        UpdateCompoundFilter(b);
    for (Collider* c : colliders)
        if (c->object) {
            // An object's group and mask are handed to Bullet when it is added, so a changed
            // matrix takes effect by removing and adding it. Bodies go the same way through
            // UpdateCompoundFilter, but just those whose combined group or mask changed.
            bt->world.removeCollisionObject(c->object.get());
            AddStandalone(c);
        }
}

void PhysicsWorld::SetGravity(Vector3 g) {
    settings.gravity = g;
    bt->world.setGravity(ToBt(g));
    // Bodies carry their own gravity and ignore the world's, so each has to be refreshed. That
    // also wakes the dynamic ones, which may have been resting under the old gravity.
    for (Rigidbody* b : bodies)
        RefreshBodyFlags(b);
}

void PhysicsWorld::SetLayersCollide(int a, int b, bool collide) {
    PhysicsSettings s = settings;
    s.SetLayersCollide(a, b, collide);
    // ApplySettings takes both switches from the settings, which may be older than values set on
    // the world since. They are kept aside and put back so that changing one layer pair does not
    // reset them.
    bool autoSync = autoSyncTransforms, hitTriggers = queriesHitTriggers;
    ApplySettings(s);
    autoSyncTransforms = autoSync;
    queriesHitTriggers = hitTriggers;
}

// ---- registration ----------------------------------------------------------------------------------------------

void PhysicsWorld::MakeBulletBody(Rigidbody* body) {
    // Prebuild may have made the Bullet body already, and RemoveBody leaves it in place, so a body
    // that joins again reuses it.
    if (body->rb) return;
    body->compound = std::make_unique<btCompoundShape>(true, 0);
    // The null motion state means Bullet does not exchange poses by itself: PlaceBody and SyncBody
    // carry them in, WriteBack carries them out.
    btRigidBody::btRigidBodyConstructionInfo info(body->mass, nullptr, body->compound.get());
    body->rb = std::make_unique<btRigidBody>(info);
    body->rb->setUserIndex(bt::kBodyTag);
    body->rb->setUserPointer(body);
    body->rb->setSleepingThresholds(kLinearSleepThreshold, kAngularSleepThreshold);
    // Bullet's own damping stays off because ApplyPendingForces applies drag; both together would
    // slow a body twice.
    body->rb->setDamping(0.0f, 0.0f);
    body->rb->setFriction(0.6f);
}

// Room is made as bodies come into being, before they join, so that the later push_back in AddBody
// finds it ready in the middle of play.
void PhysicsWorld::BodyMade() {
    ++existingBodies;
    if (current) current->RoomForBodies();
}

void PhysicsWorld::ColliderMade() {
    ++existingColliders;
    if (current) current->RoomForColliders();
}

void PhysicsWorld::RoomForBodies() {
    RoomForAll(bodies, existingBodies);
    // The moveQueued and massQueued flags keep a body from waiting twice in a queue, so room for
    // as many entries as there can be bodies is enough.
    RoomForAll(movedBodies, bodies.capacity());
    RoomForAll(massQueue, bodies.capacity());
}

void PhysicsWorld::RoomForColliders() {
    RoomForAll(colliders, existingColliders);
    RoomForAll(pendingColliders, colliders.capacity());
    RoomForAll(movedColliders, colliders.capacity());
}

void PhysicsWorld::Prebuild(GameObject* root) {
    if (!root) return;
    prebuildBodies.clear();
    belowScratch.clear();
    root->GetComponentsInChildren<Rigidbody>(prebuildBodies, true);
    root->GetComponentsInChildren<Collider>(belowScratch, true);
    for (Rigidbody* b : prebuildBodies) {
        MakeBulletBody(b);
        // Counts every collider below the root for every body. That is more than needed where
        // several bodies share the tree, but the body a collider joins is settled later, in
        // Attach.
        b->colliders.reserve(b->colliders.size() + belowScratch.size());
    }
    for (Collider* c : belowScratch) {
        // A collider in the world keeps the shape Bullet points to.
        if (c->world != this && (c->shapeDirty || !c->shape)) RebuildShape(c);
        bool underBody = false;
        for (GameObject* go = c->gameObject(); go && !underBody; go = go->Parent())
            underBody = go->GetComponent<Rigidbody>() != nullptr;
        // A collider that will become a child of a compound needs no Bullet object. The others get
        // theirs now, so that Attach does not have to allocate it.
        if ((c->Standalone() || !underBody) && !c->object) c->object = std::make_unique<btCollisionObject>();
    }
    // Room to spare: other pieces come and go before these join.
    auto room = [](auto& list, std::size_t more) {
        // Doubling leaves slack: with 100 entries, a capacity of 110 and 20 more to come, 110 <
        // 120 and room for 240 is reserved.
        if (list.capacity() < list.size() + more) list.reserve(2 * (list.size() + more));
    };
    room(bodies, prebuildBodies.size());
    room(colliders, belowScratch.size());
    room(pendingColliders, belowScratch.size());
    movedBodies.reserve(bodies.capacity());
    movedColliders.reserve(colliders.capacity());
    massQueue.reserve(bodies.capacity());
    prebuildBodies.clear();
    belowScratch.clear();
}

void PhysicsWorld::AddBody(Rigidbody* body) {
    if (body->world == this) return;
    MakeBulletBody(body);
    body->world = this;
    body->serial = nextBodySerial++;
    bodies.push_back(body);
    Transform* t = body->transform();
    t->AddWatcher(body);
    body->syncedPosition = t->Position();
    body->syncedRotation = t->Rotation();
    // Forces PrepareBody below to work out centre of mass and inertia, even if a prebuilt body
    // comes back unchanged.
    body->massDirty = true;
    RefreshBodyFlags(body);
    // Group and mask 0 match nothing, so the body collides with nothing until its first collider
    // gives UpdateCompoundFilter a real group and mask and the body is added again.
    body->group = 0;
    body->mask = 0;
    StructureChanged();
    bt->world.addRigidBody(body->rb.get(), 0, 0);
    // After addRigidBody, because PlaceBody ends by updating the broadphase box, which belongs to
    // the proxy made there.
    PrepareBody(body, true);
    // Colliders below now belong to this body.
    belowScratch.clear();
    body->gameObject()->GetComponentsInChildren<Collider>(belowScratch, false);
    // They are only marked here. ResolvePending later detaches each one still in the world, and
    // Attach looks up the nearest body, so a collider that stood alone or sat on a body further up
    // moves to this one.
    for (Collider* c : belowScratch)
        if (c->world == this || c->pending || c->IsActiveAndEnabled()) MarkPending(c);
    belowScratch.clear();
}

void PhysicsWorld::RemoveBody(Rigidbody* body) {
    if (body->world != this) return;
    // Constraints refer to the Bullet body and have to go before it leaves. The joint itself stays
    // registered, so BuildJoints makes a new constraint once both bodies are in the world again.
    for (HingeJoint* j : joints)
        if (j->builtA == body || j->builtB == body) DropJointConstraint(j);
    // Detach shortens the list, so the loop ends. Marking the collider pending lets it find a new
    // home, on a body further up or as a static object. Taking the last one first means no other
    // child changes its slot.
    while (!body->colliders.empty()) {
        Collider* c = body->colliders.back();
        Detach(c);
        MarkPending(c);
    }
    while (!body->followers.empty()) {
        Collider* c = body->followers.back();
        Detach(c);
        MarkPending(c);
    }
    StructureChanged();
    bt->world.removeRigidBody(body->rb.get());
    bodies.erase(std::remove(bodies.begin(), bodies.end(), body), bodies.end());
    // The queues hold raw pointers, so a body leaving the world must leave them too; the flags
    // save the search when it is not queued.
    if (body->moveQueued)
        movedBodies.erase(std::remove(movedBodies.begin(), movedBodies.end(), body), movedBodies.end());
    if (body->massQueued) massQueue.erase(std::remove(massQueue.begin(), massQueue.end(), body), massQueue.end());
    body->moveQueued = body->massQueued = false;
    if (Transform* t = body->Watched()) t->RemoveWatcher(body);
    body->world = nullptr;
}

void PhysicsWorld::BodyMoved(Rigidbody* body) {
    // While WriteBack writes this body's transform, the notification is just the echo of the
    // simulated pose. Queued, it would be taken for a move made by game code.
    if (body->moveQueued || body == writingBack) return;
    body->moveQueued = true;
    movedBodies.push_back(body);
}

void PhysicsWorld::ColliderMoved(Collider* c) {
    // A body's own write-back moves its compound children and followers rigidly; the step places followers.
    if (c->moveQueued || (writingBack && c->body == writingBack)) return;
    c->moveQueued = true;
    movedColliders.push_back(c);
}

void PhysicsWorld::QueueMassRefresh(Rigidbody* body) {
    // A body outside this world needs no entry: AddBody marks the mass dirty and works it out
    // anyway.
    if (body->massQueued || body->world != this) return;
    body->massQueued = true;
    massQueue.push_back(body);
}

void PhysicsWorld::MarkPending(Collider* c) {
    if (c->pending) return;
    c->pending = true;
    pendingColliders.push_back(c);
    // ResolvePending returns at once while this is false, which keeps the call cheap for queries
    // made between changes.
    structureDirty = true;
}

void PhysicsWorld::RemoveCollider(Collider* c) {
    // Both states can hold together: a collider in the world is also pending while it waits for a
    // new home, so each is undone on its own.
    if (c->pending) {
        pendingColliders.erase(std::remove(pendingColliders.begin(), pendingColliders.end(), c),
                               pendingColliders.end());
        c->pending = false;
    }
    if (c->world == this) Detach(c);
}

// Only registers the joint. BuildJoints makes the constraint during a step, when both bodies have
// joined and been placed.
void PhysicsWorld::AddJoint(HingeJoint* joint) {
    if (joint->world == this) return;
    joint->world = this;
    joints.push_back(joint);
}

void PhysicsWorld::RemoveJoint(HingeJoint* joint) {
    DropJointConstraint(joint);
    joints.erase(std::remove(joints.begin(), joints.end(), joint), joints.end());
    joint->world = nullptr;
}

void PhysicsWorld::DropJointConstraint(HingeJoint* joint) {
    if (!joint->constraint) return;
    bt->world.removeConstraint(joint->constraint.get());
    joint->constraint.reset();
    // The counts tell PhysicsAccess::Inert whether a joint needs the velocity of a kinematic body,
    // so they rise and fall together with the constraint.
    if (joint->builtA) --joint->builtA->joints;
    if (joint->builtB) --joint->builtB->joints;
    joint->builtA = joint->builtB = nullptr;
}

// Joints whose bodies are both in the world get their constraint (built from the poses at that moment).
void PhysicsWorld::BuildJoints() {
    for (HingeJoint* j : joints) {
        if (j->constraint) continue;
        Rigidbody* a = j->GetComponent<Rigidbody>();
        Rigidbody* b = j->connectedBody.Get();
        // No connected body means a hinge to the world. A connected body that is not in this world
        // means waiting: the joint is looked at again on the next step.
        if (!a || a->world != this || (b && b->world != this)) continue;
        Transform* t = j->transform();
        Vector3 pivotWorld = t->TransformPoint(j->anchor);
        Vector3 axisWorld = t->TransformDirection(j->axis).Normalized();
        // An axis without length defines no hinge, so the joint stays without a constraint and is
        // tried again next step.
        if (axisWorld == Vector3::zero()) continue;
        // Bullet takes pivot and axis in each body's centre-of-mass frame. Step refreshes masses
        // before building joints, so these frames are up to date.
        btTransform aInv = a->rb->getCenterOfMassTransform().inverse();
        btVector3 pivotA = aInv * ToBt(pivotWorld);
        btVector3 axisA = aInv.getBasis() * ToBt(axisWorld);
        if (b) {
            btTransform bInv = b->rb->getCenterOfMassTransform().inverse();
            j->constraint = std::make_unique<btHingeConstraint>(*a->rb, *b->rb, pivotA, bInv * ToBt(pivotWorld), axisA,
                                                                bInv.getBasis() * ToBt(axisWorld));
        } else {
            j->constraint = std::make_unique<btHingeConstraint>(*a->rb, pivotA, axisA);
        }
        if (j->useLimits) j->constraint->setLimit(j->limits.min * Mathf::Deg2Rad, j->limits.max * Mathf::Deg2Rad);
        // `true` switches off collisions between the two joined bodies, whose shapes usually
        // overlap at the hinge.
        bt->world.addConstraint(j->constraint.get(), true);
        j->builtA = a;
        j->builtB = b;
        ++a->joints;
        if (b) ++b->joints;
    }
}

void PhysicsWorld::AddWheel(WheelCollider* wheel) {
    if (wheel->world == this) return;
    wheel->world = this;
    wheels.push_back(wheel);
}

void PhysicsWorld::RemoveWheel(WheelCollider* wheel) {
    wheels.erase(std::remove(wheels.begin(), wheels.end(), wheel), wheels.end());
    wheel->world = nullptr;
}

void PhysicsWorld::ResolvePending() {
    if (!structureDirty) return;
    // Cleared before the loop, so that a mark set while attaching is not lost when the loop ends.
    structureDirty = false;
    // Attaching may queue nothing new, but be safe against callbacks adding while we go.
    for (std::size_t i = 0; i < pendingColliders.size(); ++i) {
        Collider* c = pendingColliders[i];
        // Cleared before the collider is handled, so that it can be queued again from then on.
        c->pending = false;
        // A collider already in the world is taken out and put back even if its home stays the
        // same. It thereby gets a new serial and moves to the end of the registration order. One
        // that is dead or disabled stays out.
        if (c->world == this) Detach(c);
        if (c->IsAlive() && c->IsActiveAndEnabled()) Attach(c);
    }
    pendingColliders.clear();
}

void PhysicsWorld::RebuildShape(Collider* c) {
    // Bullet objects keep pointers to the old shape: take it out of its home first.
    c->shape = c->BuildShape();
    // This pointer is how the child filter and the overlap callback get from a Bullet shape back
    // to its collider.
    c->shape->setUserPointer(c);
    c->shapeDirty = false;
}

void PhysicsWorld::Attach(Collider* c) {
    Rigidbody* home = nullptr;
    // The nearest body wins, starting at the collider's own object. A body that is not in this
    // world does not count, so its colliders go to a body further up or become static.
    for (GameObject* go = c->gameObject(); go; go = go->Parent()) {
        Rigidbody* rb = go->GetComponent<Rigidbody>();
        if (rb && rb->world == this) {
            home = rb;
            break;
        }
    }
    if (c->shapeDirty || !c->shape) RebuildShape(c);
    Transform* t = c->transform();
    // The layer is kept because Bullet knows it only as filter bits; SyncTransforms compares this
    // copy with the object's layer to notice a change.
    c->layer = c->gameObject()->Layer();
    c->syncedScale = t->LossyScale();
    c->shape->setLocalScaling(ToBt(c->ShapeScaling(c->syncedScale)));
    c->world = this;
    c->body = home;
    // Registration order, renewed at every attach. Contacts, sync order and ties between query
    // hits are settled by it.
    c->serial = nextSerial++;
    colliders.push_back(c);
    t->AddWatcher(c);
    if (home && !c->Standalone()) {
        // Taken before the child is added, so it is the slot the child will get. The push into
        // home->colliders must go with it, since both lists share the index.
        c->childIndex = home->compound->getNumChildShapes();
        home->colliders.push_back(c);
        // The identity pose is a placeholder: the mass is marked dirty next, and PrepareBody then
        // has RefreshMass put the child at its real place around the centre of mass.
        home->compound->addChildShape(btTransform::getIdentity(), c->shape.get());
        home->massDirty = true;
        UpdateCompoundFilter(home);
        // `false` keeps the pose the physics world has: a collider that joins shifts the centre of
        // mass but must not throw the body back to an older transform.
        PrepareBody(home, false);
        return;
    }
    // A follower is no part of the compound, so nothing in Bullet moves it with the body;
    // PlaceFollowers does that in each step.
    if (home) home->followers.push_back(c);
    if (!c->object) c->object = std::make_unique<btCollisionObject>();
    c->object->setCollisionShape(c->shape.get());
    c->object->setUserIndex(bt::kColliderTag);
    c->object->setUserPointer(c);
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    // Kinematic rather than static, because the object changes place whenever its body does.
    if (home) flags = btCollisionObject::CF_KINEMATIC_OBJECT;
    if (c->isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    c->object->setCollisionFlags(flags);
    c->object->setFriction(c->material.dynamicFriction);
    c->object->setRestitution(c->material.bounciness);
    // Static objects count as asleep, so Bullet neither refreshes their boxes every step nor pairs them with resting
    // bodies; followers move every step.
    c->object->forceActivationState(home ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    // For a collider with its own object, the synced pose is a world pose. For a child of a
    // compound, the same two fields hold the pose relative to the body, written by RefreshMass.
    c->syncedPosition = t->TransformPoint(c->center);
    c->syncedRotation = t->Rotation();
    c->object->setWorldTransform(ToBt(c->syncedPosition, c->syncedRotation));
    AddStandalone(c);
}

void PhysicsWorld::AddStandalone(Collider* c) {
    // FewOnLayers caches raw object pointers under a structure serial, so adding or removing
    // Bullet objects has to go along with this call, or a query could use a stale list.
    StructureChanged();
    bt->world.addCollisionObject(c->object.get(), LayerBit(c->layer),
                                 static_cast<int>(settings.collisionMasks[static_cast<std::size_t>(c->layer)]));
}

void PhysicsWorld::Detach(Collider* c) {
    // First, while the collider is still intact: remembered pairs and events waiting for delivery
    // hold pointers to it.
    DropFromContacts(c);
    Rigidbody* home = c->body;
    if (c->childIndex >= 0 && home) {
        int i = c->childIndex;
        // A body with one centred collider may use that collider's shape directly. It gets its
        // compound back before the shape leaves, so that Bullet is not left with a shape the body
        // no longer has.
        if (home->rb->getCollisionShape() == c->shape.get()) {
            home->rb->setCollisionShape(home->compound.get());
            ReAddBody(home);
        }
        home->compound->removeChildShapeByIndex(i);
        // Bullet moves the last child into the freed slot; mirror that.
        auto& list = home->colliders;
        // With children [A, B, C] and slot 0 freed, Bullet leaves [C, B]: C is copied to slot 0,
        // the end is popped and C's childIndex becomes 0. If the last child itself goes, the check
        // below finds no slot to renumber.
        list[static_cast<std::size_t>(i)] = list.back();
        list.pop_back();
        if (i < static_cast<int>(list.size())) list[static_cast<std::size_t>(i)]->childIndex = i;
        home->MarkMassDirty();
        UpdateCompoundFilter(home);
    } else if (c->object) {
        StructureChanged();
        // The Bullet object leaves the world but stays with the collider, so Attach can use it
        // again without allocating.
        bt->world.removeCollisionObject(c->object.get());
        if (home)
            home->followers.erase(std::remove(home->followers.begin(), home->followers.end(), c),
                                  home->followers.end());
    }
    // -1 marks a collider outside of a compound; SyncTransforms and SyncCollider choose their path
    // by it.
    c->childIndex = -1;
    c->body = nullptr;
    c->world = nullptr;
    colliders.erase(std::remove(colliders.begin(), colliders.end(), c), colliders.end());
    if (c->moveQueued)
        movedColliders.erase(std::remove(movedColliders.begin(), movedColliders.end(), c), movedColliders.end());
    c->moveQueued = false;
    if (Transform* t = c->Watched()) t->RemoveWatcher(c);
}

// Bullet filters a body as a whole, so its group and mask join those of all its colliders. With
// colliders on layers 4 and 8 the group is 16 | 256 = 272.
void PhysicsWorld::UpdateCompoundFilter(Rigidbody* body) {
    int group = 0, mask = 0;
    for (Collider* c : body->colliders) {
        group |= LayerBit(c->layer);
        mask |= static_cast<int>(settings.collisionMasks[static_cast<std::size_t>(c->layer)]);
    }
    // Adding a body again throws away its cached pairs and contacts, so it happens only when the
    // combined filter really changed.
    if (group == body->group && mask == body->mask) return;
    body->group = group;
    body->mask = mask;
    ReAddBody(body);
}

void PhysicsWorld::ReAddBody(Rigidbody* body) {
    if (body->world != this) return;
    StructureChanged();
    // Removal also clears the pairs made under the old filter or shape; adding the body lets
    // Bullet find them anew under the current group and mask.
    bt->world.removeRigidBody(body->rb.get());
    bt->world.addRigidBody(body->rb.get(), body->group, body->mask);
}

void PhysicsWorld::RefreshBodyFlags(Rigidbody* body) {
    btRigidBody* rb = body->rb.get();
    if (!rb) return;
    // Without this flag addRigidBody would overwrite the body's gravity with the world's, and a
    // body with useGravity off would start to fall after being added again.
    rb->setFlags(rb->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    int flags = rb->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    // Read before the flags change. Bullet sorts bodies into moving and non-moving when they are
    // added, so the last line of this method needs to know whether the kind changed.
    bool wasKinematic = rb->isKinematicObject();
    if (body->isKinematic) {
        rb->setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        // Mass 0 gives Bullet an inverse mass of 0: contacts and joints push others away from the
        // body but do not move it.
        rb->setMassProps(0.0f, btVector3(0, 0, 0));
        rb->setLinearVelocity(btVector3(0, 0, 0));
        rb->setAngularVelocity(btVector3(0, 0, 0));
        rb->forceActivationState(DISABLE_DEACTIVATION);
    } else {
        rb->setCollisionFlags(flags);
        // Mass back before the body is re-added: Bullet files a body without mass as static and never moves it,
        // whatever mass it is given later. The inertia is worked out again with the mass.
        if (wasKinematic) rb->setMassProps(std::max(body->mass, 1e-6f), btVector3(0, 0, 0));
        body->MarkMassDirty();
        // DISABLE_DEACTIVATION is what the kinematic branch leaves behind. Left in place, a body
        // made dynamic again would never fall asleep, and Bullet's ordinary setter does not
        // replace that state, so it is forced.
        if (wasKinematic || rb->getActivationState() == DISABLE_DEACTIVATION) rb->forceActivationState(ACTIVE_TAG);
        rb->activate(true);
    }
    // After the mass has been set: Bullet turns the acceleration into a force with the mass the
    // body has at that moment.
    rb->setGravity(body->useGravity && !body->isKinematic ? ToBt(settings.gravity) : btVector3(0, 0, 0));
    auto c = body->constraints;
    // A factor of 0 freezes the world axis: Bullet multiplies velocity changes by these factors,
    // and ApplyPendingForces does the same with its own.
    rb->setLinearFactor(btVector3(HasFlag(c, RigidbodyConstraints::FreezePositionX) ? 0.0f : 1.0f,
                                  HasFlag(c, RigidbodyConstraints::FreezePositionY) ? 0.0f : 1.0f,
                                  HasFlag(c, RigidbodyConstraints::FreezePositionZ) ? 0.0f : 1.0f));
    rb->setAngularFactor(btVector3(HasFlag(c, RigidbodyConstraints::FreezeRotationX) ? 0.0f : 1.0f,
                                   HasFlag(c, RigidbodyConstraints::FreezeRotationY) ? 0.0f : 1.0f,
                                   HasFlag(c, RigidbodyConstraints::FreezeRotationZ) ? 0.0f : 1.0f));
    // Only a body already in the Bullet world is re-added (AddBody refreshes the flags before adding it).
    if (wasKinematic != body->isKinematic && body->world == this && rb->getBroadphaseHandle()) ReAddBody(body);
}

// Centre of mass, compound child poses and the diagonal inertia from the colliders' current poses.
void PhysicsWorld::RefreshMass(Rigidbody* body) {
    // Volumes of the shapes' boxes stand in for mass shares. Two colliders of volume 1 at x = 0
    // and volume 3 at x = 4 give a centre of mass at x = (0 + 12) / 4 = 3. The first pass finds
    // the centre, the second places the children around it and adds up the inertia.
    body->massDirty = false;
    const Transform* bodyT = body->transform();
    const std::size_t n = body->colliders.size();
    float totalVolume = 0.0f;
    Vector3 weighted;
    for (Collider* c : body->colliders) {
        // Stores the collider's pose relative to the body, which SyncCollider later compares with
        // to see whether the child has moved on it.
        RelativePose(c->transform(), bodyT, c->center, c->syncedPosition, c->syncedRotation);
        btVector3 lo, hi;
        c->shape->getAabb(btTransform::getIdentity(), lo, hi);
        btVector3 e = hi - lo;
        // The floor keeps a flat or empty shape from making the total volume zero, by which the
        // centre and the shares are divided.
        float v = std::max(e.x() * e.y() * e.z(), 1e-9f);
        totalVolume += v;
        weighted += c->syncedPosition * v;
    }
    if (!body->explicitCenterOfMass) body->centerOfMass = n > 0 ? weighted / totalVolume : Vector3::zero();
    Vector3 com = body->centerOfMass;
    Vector3 inertia;
    for (std::size_t i = 0; i < n; ++i) {
        Collider* c = body->colliders[i];
        // The origin of a Bullet body is its centre of mass, so child poses are given from there
        // and not from the object's pivot.
        btTransform local(ToBt(c->syncedRotation), ToBt(c->syncedPosition - com));
        // `false` puts off the compound's box until recalculateLocalAabb below, once for all
        // children.
        body->compound->updateChildTransform(static_cast<int>(i), local, false);
        if (body->explicitInertia) continue;
        btVector3 lo, hi;
        c->shape->getAabb(btTransform::getIdentity(), lo, hi);
        btVector3 e = hi - lo;
        // For a body of mass 8 the volumes 1 and 3 from the example get shares of 2 and 6.
        float share = body->mass * std::max(e.x() * e.y() * e.z(), 1e-9f) / totalVolume;
        btVector3 li(0, 0, 0);
        c->shape->calculateLocalInertia(share, li);
        btMatrix3x3 m(ToBt(c->syncedRotation));
        // Diagonal of the shape's inertia turned into the body's axes; the off-diagonal terms are
        // left out. A quarter turn about z, for instance, swaps the x and y values.
        for (int r = 0; r < 3; ++r)
            inertia[r] += m[r][0] * m[r][0] * li.x() + m[r][1] * m[r][1] * li.y() + m[r][2] * m[r][2] * li.z();
        // Parallel-axis term for the distance from the centre of mass. The share of 2 at d = (-3,
        // 0, 0) adds (0, 18, 18), the share of 6 at d = (1, 0, 0) adds (0, 6, 6).
        Vector3 d = c->syncedPosition - com;
        inertia += Vector3(d.y * d.y + d.z * d.z, d.x * d.x + d.z * d.z, d.x * d.x + d.y * d.y) * share;
    }
    body->compound->recalculateLocalAabb();
    if (!body->explicitInertia) {
        // A body without colliders turns like a solid cube with an edge of 1, whose inertia is
        // mass / 6 about each axis.
        if (n == 0) inertia = Vector3::one() * (body->mass / 6.0f);
        // Bullet reads an inertia of 0 as an axis that cannot turn, and a tiny one makes the body
        // spin up wildly. For a mass of 10 the floor is 0.001.
        const float floor = 1e-4f * std::max(body->mass, 1e-3f);
        body->inertia = {std::max(inertia.x, floor), std::max(inertia.y, floor), std::max(inertia.z, floor)};
    }
    btRigidBody* rb = body->rb.get();
    // A kinematic body keeps the mass of 0 given by RefreshBodyFlags; its own mass comes back when
    // it turns dynamic.
    if (!body->isKinematic) {
        rb->setMassProps(body->mass, ToBt(body->inertia));
        rb->updateInertiaTensor();
    }
    // A lone collider centred on the centre of mass is the body's shape itself: a compound would cost Bullet
    // fresh allocations for every new pair (a wheel body crossing road tiles).
    btCollisionShape* wanted = body->compound.get();
    if (n == 1) {
        Collider* c = body->colliders[0];
        Vector3 d = c->syncedPosition - com;
        // A shape used directly can carry neither offset nor rotation, so both must be as good as
        // none. The absolute value accepts w near -1 too, which is the same rotation as w near 1.
        if (d.SqrMagnitude() < 1e-12f && std::fabs(c->syncedRotation.w) > 1.0f - 1e-7f) wanted = c->shape.get();
    }
    if (rb->getCollisionShape() != wanted) {
        rb->setCollisionShape(wanted);
        ReAddBody(body);  // cached pair algorithms belong to the old shape kind
    }
}

// Refreshes the mass properties and re-places the body frame (the centre of mass) under the same object pose:
// the object's transform when placing a new body, else the pose the physics world has.
void PhysicsWorld::PrepareBody(Rigidbody* body, bool fromTransform) {
    Vector3 p;
    Quaternion q;
    if (fromTransform) {
        p = body->transform()->Position();
        q = body->transform()->Rotation();
        body->syncedPosition = p;
        body->syncedRotation = q;
    } else {
        // Read before PlaceBody: refreshing the mass may shift the centre of mass, and the object
        // has to stay where it is while Bullet's frame moves under it.
        p = body->Position();
        q = body->Rotation();
    }
    PlaceBody(body, p, q);
}

void PhysicsWorld::PlaceBody(Rigidbody* body, Vector3 p, Quaternion q) {
    if (body->massDirty) RefreshMass(body);
    // Turns the object's pose into the pose of the centre of mass. An unrotated object at (10, 0,
    // 0) with its centre at (0, 1, 0) puts Bullet's frame at (10, 1, 0); WriteBack does the
    // reverse.
    body->rb->setCenterOfMassTransform(ToBt(p + q * body->centerOfMass, q));
    bt->world.updateSingleAabb(body->rb.get());
}

// ---- transform sync --------------------------------------------------------------------------------------------

void PhysicsWorld::SyncTransforms() {
    // First, so that colliders just added or given a new body are attached before their layers and
    // poses are looked at.
    ResolvePending();
    // Layers change without a transform write; the collider hears of it through its transform all the same.
    std::sort(movedColliders.begin(), movedColliders.end(),
              [](const Collider* a, const Collider* b) { return a->serial < b->serial; });
    for (std::size_t i = 0; i < movedColliders.size(); ++i) {
        Collider* c = movedColliders[i];
        int layer = c->gameObject()->Layer();
        if (layer == c->layer) continue;
        c->layer = layer;
        // A child has no proxy of its own, so its layer is merged into the body's filter; a
        // standalone object is added anew with its own.
        if (c->childIndex >= 0) {
            UpdateCompoundFilter(c->body);
        } else if (c->object) {
            bt->world.removeCollisionObject(c->object.get());
            AddStandalone(c);
        }
    }
    // The loop above left movedColliders filled and its flags set: SyncMoved goes through the same
    // colliders for their poses and then empties the list.
    SyncMoved();
}

void PhysicsWorld::SyncMoved() {
    // In registration order, as a walk over every body and collider would meet them: Bullet's broadphase sees the
    // same updates in the same order.
    if (!movedBodies.empty()) {
        std::sort(movedBodies.begin(), movedBodies.end(),
                  [](const Rigidbody* a, const Rigidbody* b) { return a->serial < b->serial; });
        for (std::size_t i = 0; i < movedBodies.size(); ++i) {
            // Cleared before the body is handled, so that a later move can queue it again.
            movedBodies[i]->moveQueued = false;
            SyncBody(movedBodies[i], false);
        }
        movedBodies.clear();
    }
    if (!movedColliders.empty()) {
        std::sort(movedColliders.begin(), movedColliders.end(),
                  [](const Collider* a, const Collider* b) { return a->serial < b->serial; });
        for (std::size_t i = 0; i < movedColliders.size(); ++i) {
            movedColliders[i]->moveQueued = false;
            SyncCollider(movedColliders[i], false);
        }
        movedColliders.clear();
    }
    // Last, because moved colliders mark their body's mass dirty. A body with ten moved children
    // is worked out once here instead of ten times.
    if (!massQueue.empty()) {
        std::sort(massQueue.begin(), massQueue.end(),
                  [](const Rigidbody* a, const Rigidbody* b) { return a->serial < b->serial; });
        for (std::size_t i = 0; i < massQueue.size(); ++i) {
            Rigidbody* b = massQueue[i];
            b->massQueued = false;
            // The mass may have been refreshed since the body was queued, for instance by an
            // Attach; then nothing is left to do.
            if (b->massDirty) PrepareBody(b, false);
        }
        massQueue.clear();
    }
}

void PhysicsWorld::SyncBody(Rigidbody* body, bool force) {
    Transform* t = body->transform();
    Vector3 p = t->Position();
    Quaternion q = t->Rotation();
    // An exact comparison is right here: the synced pose was itself read from the transform, so an
    // untouched transform gives the same bits and even the smallest real move counts.
    if (!force && p.x == body->syncedPosition.x && p.y == body->syncedPosition.y && p.z == body->syncedPosition.z &&
        q.x == body->syncedRotation.x && q.y == body->syncedRotation.y && q.z == body->syncedRotation.z &&
        q.w == body->syncedRotation.w)
        return;
    body->syncedPosition = p;
    body->syncedRotation = q;
    // A pose written to the transform takes the place of a kinematic target still waiting for the
    // step.
    body->hasKinematicTarget = false;
    btRigidBody* rb = body->rb.get();
    rb->setCenterOfMassTransform(ToBt(p + q * body->centerOfMass, q));
    // A sleeping body would otherwise hang at its new place without falling or reacting to what it
    // now touches.
    if (!body->isKinematic) rb->activate(true);
    bt->world.updateSingleAabb(rb);
}

void PhysicsWorld::SyncCollider(Collider* c, bool force) {
    Transform* t = c->transform();
    Vector3 scale = t->LossyScale();
    bool scaled = scale.x != c->syncedScale.x || scale.y != c->syncedScale.y || scale.z != c->syncedScale.z;
    if (scaled) {
        c->syncedScale = scale;
        // ShapeScaling turns the object's scale into the one the shape takes. For a child, a
        // changed scale also changes volume and inertia, so it marks the mass dirty below.
        c->shape->setLocalScaling(ToBt(c->ShapeScaling(scale)));
    }
    if (c->childIndex >= 0) {
        Vector3 rel;
        Quaternion relRot;
        RelativePose(t, c->body->transform(), c->center, rel, relRot);
        // A child is not moved in Bullet from here: its pose depends on the centre of mass, which
        // RefreshMass works out from all children. The tolerances ignore rounding in the composed
        // pose, so that noise does not cost a mass refresh.
        if (scaled || force || PoseDiffers(rel, c->syncedPosition, 1e-5f) ||
            RotDiffers(relRot, c->syncedRotation, 1e-6f))
            c->body->MarkMassDirty();
        return;
    }
    Vector3 p = t->TransformPoint(c->center);
    Quaternion q = t->Rotation();
    if (!force && !scaled && p.x == c->syncedPosition.x && p.y == c->syncedPosition.y && p.z == c->syncedPosition.z &&
        q.x == c->syncedRotation.x && q.y == c->syncedRotation.y && q.z == c->syncedRotation.z &&
        q.w == c->syncedRotation.w)
        return;
    c->syncedPosition = p;
    c->syncedRotation = q;
    c->object->setWorldTransform(ToBt(p, q));
    // Bullet was told not to refresh all boxes by itself, so a moved object would still be looked
    // for at its old place without this call.
    bt->world.updateSingleAabb(c->object.get());
}

// Called before and after the simulation. ColliderMoved ignores the moves that WriteBack causes
// below a body, so followers are not queued and have to be placed here; `true` places them even if
// nothing seems to have changed.
void PhysicsWorld::PlaceFollowers() {
    for (Rigidbody* b : bodies)
        for (Collider* c : b->followers)
            SyncCollider(c, true);
}

// ---- the step --------------------------------------------------------------------------------------------------

void PhysicsWorld::ApplyPendingForces(Rigidbody* body, float dt) {
    btRigidBody* rb = body->rb.get();
    // Kept from before the step because FillCollision reports the speed of an impact, which the
    // solver has already taken away by the time contacts are read.
    body->preStepVelocity = FromBt(rb->getLinearVelocity());
    body->preStepAngularVelocity = FromBt(rb->getAngularVelocity());
    if (body->isKinematic) {
        if (body->hasKinematicTarget) {
            // Only the world transform: Bullet derives the kinematic velocity from the previous pose.
            rb->setWorldTransform(
                ToBt(body->targetPosition + body->targetRotation * body->centerOfMass, body->targetRotation));
            bt->world.updateSingleAabb(rb);
        }
        // A kinematic body is not pushed. Its gathered forces are dropped, so that they do not
        // burst out when it turns dynamic later.
        body->pendingForce = body->pendingTorque = body->pendingDeltaV = body->pendingDeltaW = Vector3::zero();
        return;
    }
    bool pushes = body->pendingForce != Vector3::zero() || body->pendingTorque != Vector3::zero() ||
                  body->pendingDeltaV != Vector3::zero() || body->pendingDeltaW != Vector3::zero();
    if (!rb->isActive()) {
        if (!pushes) return;
        rb->activate(true);  // only wakes: activating every step would keep a resting body from sleeping
    }
    btVector3 v = rb->getLinearVelocity();
    btVector3 w = rb->getAngularVelocity();
    // A force acts as F / m * dt: 10 on a mass of 2 over 0.02 s adds 0.1 to the velocity, while
    // pendingDeltaV is added as it is. The linear factor removes the parts along frozen axes.
    v += (ToBt(body->pendingDeltaV) + ToBt(body->pendingForce) * (rb->getInvMass() * dt)) * rb->getLinearFactor();
    w += (ToBt(body->pendingDeltaW) + rb->getInvInertiaTensorWorld() * ToBt(body->pendingTorque) * dt) *
         rb->getAngularFactor();
    // A drag of 5 over 0.02 s keeps 90 percent of the velocity. The lower bound of 0 matters once
    // drag * dt exceeds 1: without it the body would reverse its direction.
    v *= std::max(0.0f, 1.0f - body->drag * dt);
    w *= std::max(0.0f, 1.0f - body->angularDrag * dt);
    float wl = w.length();
    // Scales the whole vector, so the spin gets slower but keeps its axis. The second test avoids
    // a division by zero.
    if (wl > body->maxAngularVelocity && wl > 0.0f) w *= body->maxAngularVelocity / wl;
    rb->setLinearVelocity(v);
    rb->setAngularVelocity(w);
    body->pendingForce = body->pendingTorque = body->pendingDeltaV = body->pendingDeltaW = Vector3::zero();
}

void PhysicsWorld::Step(float dt) {
    // Also refuses NaN, as a comparison with NaN is false.
    if (!(dt > 0.0f)) return;
    ++stepCount;
    SyncTransforms();
    // The wheels' casts sync again on their own, but game code cannot run in between: nothing has moved.
    wheelCasting = true;
    for (std::size_t i = 0; i < wheels.size(); ++i)
        wheels[i]->Cast();
    wheelCasting = false;
    // All wheels have cast before the first one drives, so no wheel's cast depends on what another
    // has done. Driving comes before ApplyPendingForces, so forces a wheel adds to its body count
    // in this very step.
    for (std::size_t i = 0; i < wheels.size(); ++i)
        wheels[i]->Drive(dt);
    for (Rigidbody* b : bodies) {
        // Before the forces, which are divided by the mass and inertia worked out here.
        if (b->massDirty) PrepareBody(b, false);
        ApplyPendingForces(b, dt);
    }
    PlaceFollowers();
    BuildJoints();
    // With 0 substeps Bullet advances by exactly dt in a single step, instead of saving up time
    // and cutting it into its own fixed steps.
    bt->world.stepSimulation(dt, 0, dt);
    WriteBack();
    // Contact as of the new poses: game code before the next step reads where the wheels stand now, not where
    // they stood before this step (a landing would otherwise be seen a step late, after two suspension pushes).
    wheelCasting = true;
    for (std::size_t i = 0; i < wheels.size(); ++i)
        wheels[i]->Cast();
    wheelCasting = false;
    for (std::size_t i = 0; i < wheels.size(); ++i)
        wheels[i]->AfterStep(dt);
    PlaceFollowers();
    // At the end, so that callbacks find transforms, wheels and followers at their new poses.
    ProcessContacts();
}

void PhysicsWorld::WriteBack() {
    for (Rigidbody* b : bodies) {
        btRigidBody* rb = b->rb.get();
        Transform* t = b->transform();
        // Names the source of the transform writes below; BodyMoved and ColliderMoved ignore
        // notifications that stem from it.
        writingBack = b;
        if (b->isKinematic) {
            // Without a target the transform already holds the pose of a kinematic body, and
            // SyncBody carries it into Bullet, not the other way round.
            if (!b->hasKinematicTarget) continue;
            b->hasKinematicTarget = false;
            // Writes the target itself and not Bullet's copy, which has been through the centre of
            // mass and back and would come out slightly rounded.
            t->SetPositionAndRotation(b->targetPosition, b->targetRotation);
        } else {
            // A sleeping body has not moved, so its transform is left alone and no watchers are
            // called for it.
            if (!rb->isActive() && !b->hasKinematicTarget) continue;
            b->hasKinematicTarget = false;
            const btTransform& xf = rb->getCenterOfMassTransform();
            Quaternion q = FromBt(xf.getRotation()).Normalized();
            // The reverse of PlaceBody: Bullet's frame at (10, 1, 0) with a centre of mass at (0,
            // 1, 0) gives the object's pose (10, 0, 0).
            Vector3 p = FromBt(xf.getOrigin()) - q * b->centerOfMass;
            t->SetPositionAndRotation(p, q);
        }
        // Read back rather than taken from p and q: the transform may round while turning a world
        // pose into a local one, and SyncBody's exact comparison would then see a move that nobody
        // made.
        b->syncedPosition = t->Position();
        b->syncedRotation = t->Rotation();
    }
    writingBack = nullptr;
}

// ---- contacts --------------------------------------------------------------------------------------------------

void PhysicsWorld::ProcessContacts() {
    contactRefs.clear();
    btCollisionDispatcher& d = bt->dispatcher;
    const int manifolds = d.getNumManifolds();
    for (int m = 0; m < manifolds; ++m) {
        btPersistentManifold* pm = d.getManifoldByIndexInternal(m);
        const btCollisionObject* o0 = pm->getBody0();
        const btCollisionObject* o1 = pm->getBody1();
        bool trigger = PhysicsAccess::IsTriggerObject(o0) || PhysicsAccess::IsTriggerObject(o1);
        for (int p = 0; p < pm->getNumContacts(); ++p) {
            const btManifoldPoint& pt = pm->getContactPoint(p);
            // A trigger has to be really touched, while solid shapes may stay up to 0.01 apart: a
            // gap of 0.005 is a collision but no trigger contact.
            if (pt.getDistance() > (trigger ? 0.0f : kContactSlop)) continue;
            Collider* c0 = PhysicsAccess::ColliderOf(o0, pt.m_index0);
            Collider* c1 = PhysicsAccess::ColliderOf(o1, pt.m_index1);
            if (!c0 || !c1 || c0 == c1) continue;
            // Checked once more for the two colliders themselves, since the broadphase judges a
            // body by all its layers together.
            if (!settings.LayersCollide(c0->layer, c1->layer)) continue;
            // A pair is stored with the lower serial first, so it has the same key in each step
            // whatever order Bullet uses. `swapped` remembers that `a` then belongs to Bullet's
            // body 1.
            bool swapped = c0->serial > c1->serial;
            contactRefs.push_back({swapped ? c1 : c0, swapped ? c0 : c1, m, p, swapped, trigger});
        }
    }
    // Brings all points of a pair together, even from several manifolds, and puts the pairs in the
    // order the comparison with the last step relies on. Manifold and point settle the rest, so
    // equal steps sort equally.
    std::sort(contactRefs.begin(), contactRefs.end(), [](const ContactRef& x, const ContactRef& y) {
        if (x.a->serial != y.a->serial) return x.a->serial < y.a->serial;
        if (x.b->serial != y.b->serial) return x.b->serial < y.b->serial;
        if (x.manifold != y.manifold) return x.manifold < y.manifold;
        return x.point < y.point;
    });
    // Last step's pairs become the previous ones, and their old buffer is reused for the new list.
    // Both lists are sorted by serials, so one walk through them side by side finds what began,
    // went on and ended.
    previousPairs.swap(pairs);
    pairs.clear();
    events.clear();
    collisionsUsed = 0;
    // Hands out an index and not a reference, since growing the pool may move its elements while
    // events still point to earlier ones.
    auto takeCollision = [this]() -> int {
        if (collisionsUsed == collisionPool.size()) collisionPool.emplace_back().contacts.reserve(kPooledContacts);
        return static_cast<int>(collisionsUsed++);
    };
    auto key = [](const Pair& p) { return std::pair(p.a->serial, p.b->serial); };
    std::size_t prev = 0;
    std::size_t i = 0;
    auto emitExit = [&](const Pair& old) {
        if (old.trigger) {
            events.push_back({EventKind::TriggerExit, old.a, old.b, -1});
            events.push_back({EventKind::TriggerExit, old.b, old.a, -1});
        } else {
            int ca = takeCollision();
            // The range 0 to 0 is empty: an exit names the other collider but has no contacts, no
            // impulse and no relative velocity.
            FillCollision(collisionPool[static_cast<std::size_t>(ca)], old.a, old.b, 0, 0);
            events.push_back({EventKind::CollisionExit, old.a, old.b, ca});
            int cb = takeCollision();
            FillCollision(collisionPool[static_cast<std::size_t>(cb)], old.b, old.a, 0, 0);
            events.push_back({EventKind::CollisionExit, old.b, old.a, cb});
        }
    };
    while (i < contactRefs.size()) {
        std::size_t j = i;
        while (j < contactRefs.size() && contactRefs[j].a == contactRefs[i].a && contactRefs[j].b == contactRefs[i].b)
            ++j;
        Pair cur{contactRefs[i].a, contactRefs[i].b, contactRefs[i].trigger};
        // Previous pairs that sort before the current one are gone. With (1,2), (1,5), (3,4)
        // before and (1,2), (3,4) now, (1,2) stays, (1,5) gets its exit on reaching (3,4), and
        // (3,4) stays.
        while (prev < previousPairs.size() && key(previousPairs[prev]) < key(cur))
            emitExit(previousPairs[prev++]);
        bool stay = prev < previousPairs.size() && key(previousPairs[prev]) == key(cur);
        if (stay) ++prev;
        pairs.push_back(cur);
        if (cur.trigger) {
            EventKind k = stay ? EventKind::TriggerStay : EventKind::TriggerEnter;
            events.push_back({k, cur.a, cur.b, -1});
            events.push_back({k, cur.b, cur.a, -1});
        } else {
            EventKind k = stay ? EventKind::CollisionStay : EventKind::CollisionEnter;
            int ca = takeCollision();
            FillCollision(collisionPool[static_cast<std::size_t>(ca)], cur.a, cur.b, i, j);
            events.push_back({k, cur.a, cur.b, ca});
            int cb = takeCollision();
            FillCollision(collisionPool[static_cast<std::size_t>(cb)], cur.b, cur.a, i, j);
            events.push_back({k, cur.b, cur.a, cb});
        }
        i = j;
    }
    // What is left sorts after the last current pair and has ended too; with no contacts at all,
    // that is the whole previous list.
    while (prev < previousPairs.size())
        emitExit(previousPairs[prev++]);

    // Delivery starts after all Collisions are filled. A callback may remove objects and with them
    // manifolds, and the manifold indices in contactRefs would then no longer fit.
    dispatching = true;
    // The index is a member so that DropFromContacts, called from inside a callback, knows which
    // events are still to come.
    for (dispatchIndex = 0; dispatchIndex < events.size(); ++dispatchIndex)
        Dispatch(events[dispatchIndex]);
    dispatching = false;
    events.clear();
}

void PhysicsWorld::FillCollision(Collision& col, Collider* self, Collider* other, std::size_t from, std::size_t to) {
    col.contacts.clear();
    col.otherCollider = other;
    col.otherBody = other->body;
    col.impulse = Vector3::zero();
    col.relativeVelocity = Vector3::zero();
    for (std::size_t k = from; k < to; ++k) {
        const ContactRef& ref = contactRefs[k];
        const btPersistentManifold* pm = bt->dispatcher.getManifoldByIndexInternal(ref.manifold);
        const btManifoldPoint& pt = pm->getContactPoint(ref.point);
        // `a` is on body 0 unless the pair was swapped, and `b` the other way round. For self == a
        // and swapped, true != true gives false: self is body 1.
        bool selfIsBody0 = (self == ref.a) != ref.swapped;
        Vector3 normal = FromBt(pt.m_normalWorldOnB);
        // Bullet's normal points from body 1 to body 0. Turned round where needed, it points from
        // the other collider towards self.
        if (!selfIsBody0) normal = -normal;
        // The point on the other collider's surface, whichever side of the manifold that is.
        Vector3 point = FromBt(selfIsBody0 ? pt.getPositionWorldOnB() : pt.getPositionWorldOnA());
        ContactPoint cp;
        cp.point = point;
        cp.normal = normal;
        cp.separation = pt.getDistance();
        cp.impulse = pt.getAppliedImpulse();
        cp.thisCollider = self;
        cp.otherCollider = other;
        col.impulse += normal * pt.getAppliedImpulse();
        col.contacts.push_back(cp);
    }
    if (!col.contacts.empty()) {
        // The first contact stands for the whole collision; on a spinning body the velocity
        // depends on the point.
        Vector3 p = col.contacts.front().point;
        auto velocityAt = [p](Rigidbody* b) {
            // A collider without a body stands still. A kinematic body uses Bullet's current
            // velocity, which is derived from its move in this step. A dynamic one uses the
            // velocity from before the step: falling at 5 onto a static floor, it reports 0 - (-5)
            // = 5 upwards for itself.
            if (!b || b->isKinematic) {
                if (!b) return Vector3::zero();
                return FromBt(b->rb->getLinearVelocity()) +
                       Vector3::Cross(FromBt(b->rb->getAngularVelocity()),
                                      p - FromBt(b->rb->getCenterOfMassPosition()));
            }
            return b->preStepVelocity +
                   Vector3::Cross(b->preStepAngularVelocity, p - FromBt(b->rb->getCenterOfMassPosition()));
        };
        col.relativeVelocity = velocityAt(other->body) - velocityAt(self->body);
    }
}

void PhysicsWorld::Dispatch(const Event& e) {
    // DropFromContacts clears these pointers when an earlier callback has taken a collider out of
    // the world.
    if (!e.self || !e.other) return;
    Collider* self = e.self;
    const Collision* col = e.collision >= 0 ? &collisionPool[static_cast<std::size_t>(e.collision)] : nullptr;
    auto deliver = [&](GameObject* go) {
        const auto& comps = go->Components();
        // Goes by index and asks for the size each time, since a callback may add or remove
        // components on this very object.
        for (std::size_t i = 0; i < comps.size(); ++i) {
            Behaviour* b = comps[i]->AsBehaviour();
            if (!b || !b->IsAlive()) continue;
            // Caught per behaviour, so that an exception in one callback is logged and the others
            // still get the event.
            try {
                switch (e.kind) {
                    case EventKind::CollisionEnter:
                        b->OnCollisionEnter(*col);
                        break;
                    case EventKind::CollisionStay:
                        b->OnCollisionStay(*col);
                        break;
                    case EventKind::CollisionExit:
                        b->OnCollisionExit(*col);
                        break;
                    case EventKind::TriggerEnter:
                        b->OnTriggerEnter(e.other);
                        break;
                    case EventKind::TriggerStay:
                        b->OnTriggerStay(e.other);
                        break;
                    case EventKind::TriggerExit:
                        b->OnTriggerExit(e.other);
                        break;
                }
            } catch (const std::exception& ex) {
                Debug::LogException(ex);
            }
            // A callback may have taken either collider out of the world.
            if (!events[dispatchIndex].self || !events[dispatchIndex].other) return;
        }
    };
    GameObject* own = self->gameObject();
    Rigidbody* body = self->body;
    deliver(own);
    // `deliver` may have stopped early for this reason, and the body must then not hear of a
    // collider that is gone.
    if (!events[dispatchIndex].self || !events[dispatchIndex].other) return;
    // A collider on a child object reports to its body's object as well; with both on one object
    // the event is delivered once.
    if (body && body->gameObject() != own) deliver(body->gameObject());
}

// Forgets the pairs of a collider that leaves, so no exit event follows for either side; if it
// comes back and touches again, that starts with an enter.
void PhysicsWorld::DropFromContacts(Collider* c) {
    auto involves = [c](const Pair& p) { return p.a == c || p.b == c; };
    pairs.erase(std::remove_if(pairs.begin(), pairs.end(), involves), pairs.end());
    previousPairs.erase(std::remove_if(previousPairs.begin(), previousPairs.end(), involves), previousPairs.end());
    // Events are blanked and not erased, so the positions in the list stay valid for the loop in
    // ProcessContacts. It starts at the running event, because Dispatch checks that one after each
    // callback.
    if (dispatching)
        for (std::size_t i = dispatchIndex; i < events.size(); ++i) {
            if (events[i].self == c) events[i].self = nullptr;
            if (events[i].other == c) events[i].other = nullptr;
        }
}

// ---- queries ---------------------------------------------------------------------------------------------------

const btDiscreteDynamicsWorld& PhysicsWorld::BulletWorld() const {
    return bt->world;
}

void PhysicsWorld::BeforeQuery() {
    // With auto-sync off, moved transforms stay unseen until the next SyncTransforms, but
    // colliders added or given a new home are still resolved.
    if (autoSyncTransforms)
        SyncTransforms();
    else
        ResolvePending();
}

bool PhysicsWorld::PassesFilter(const Collider* c, int layerMask, QueryTriggerInteraction qti) const {
    // Bit test for the collider's own layer. A mask of 4 has bit 2 set, so a collider on layer 2
    // passes and one on layer 3 does not.
    if (!((static_cast<unsigned>(layerMask) >> static_cast<unsigned>(c->layer)) & 1u)) return false;
    if (!c->isTrigger) return true;
    if (qti == QueryTriggerInteraction::Ignore) return false;
    if (qti == QueryTriggerInteraction::Collide) return true;
    return queriesHitTriggers;
}

namespace {

RaycastHit MakeHit(Collider* c, Vector3 point, Vector3 normal, float distance) {
    RaycastHit h;
    h.point = point;
    h.normal = normal;
    h.distance = distance;
    h.collider = c;
    h.rigidbody = c->AttachedRigidbody();
    // A hit on a body's child reports the body's transform; `collider` tells which part was
    // struck.
    h.transform = h.rigidbody ? h.rigidbody->transform() : c->transform();
    return h;
}

// Keeps the best hit, or every collider's nearest hit.
struct HitSink {
    HitSink(std::vector<RaycastHit>& a, bool closest) : all(a), closestOnly(closest) {}
    std::vector<RaycastHit>& all;
    bool closestOnly;
    bool found = false;
    RaycastHit best;
    void Add(const RaycastHit& h) {
        if (closestOnly) {
            // At equal distance the lower serial wins, so the result does not hang on the order in
            // which Bullet visits the objects.
            if (!found || h.distance < best.distance ||
                (h.distance == best.distance &&
                 PhysicsAccess::Serial(h.collider) < PhysicsAccess::Serial(best.collider))) {
                best = h;
                found = true;
            }
            return;
        }
        // Keeps one entry per collider, the nearest, because a shape may be reported more than
        // once.
        for (RaycastHit& e : all)
            if (e.collider == h.collider) {
                if (h.distance < e.distance) e = h;
                return;
            }
        all.push_back(h);
    }
};

struct RayCallback : btCollisionWorld::RayResultCallback {
    const PhysicsWorld& world;
    int mask;
    QueryTriggerInteraction qti;
    btVector3 from, to;
    float length;
    HitSink& sink;
    bool (PhysicsWorld::*filter)(const Collider*, int, QueryTriggerInteraction) const;
    RayCallback(const PhysicsWorld& w, int m, QueryTriggerInteraction q, btVector3 f, btVector3 t, float len,
                HitSink& s, bool (PhysicsWorld::*fn)(const Collider*, int, QueryTriggerInteraction) const)
        : world(w), mask(m), qti(q), from(f), to(t), length(len), sink(s), filter(fn) {}
    // A coarse check: a body's group joins the layers of all its colliders. The layer of the
    // collider that was hit is tested again in addSingleResult.
    bool needsCollision(btBroadphaseProxy* proxy) const override { return (proxy->m_collisionFilterGroup & mask) != 0; }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = PhysicsAccess::ColliderOf(r.m_collisionObject, child);
        // Returning the fraction unchanged ignores the hit, and the search goes on with the same
        // reach. Hits that name no clear collider end here too.
        if (!c || !(world.*filter)(c, mask, qti)) return m_closestHitFraction;
        btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                         : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        btVector3 p = from.lerp(to, r.m_hitFraction);
        sink.Add(MakeHit(c, FromBt(p), FromBt(n.normalized()), r.m_hitFraction * length));
        m_collisionObject = r.m_collisionObject;
        // Shortening the ray lets Bullet skip what lies further away. When all hits are wanted it
        // keeps its full length, or colliders behind the first would be lost.
        if (sink.closestOnly) m_closestHitFraction = r.m_hitFraction;
        return m_closestHitFraction;
    }
};

struct SweepCallback : btCollisionWorld::ConvexResultCallback {
    const PhysicsWorld& world;
    int mask;
    QueryTriggerInteraction qti;
    float length;
    HitSink& sink;
    bool (PhysicsWorld::*filter)(const Collider*, int, QueryTriggerInteraction) const;
    SweepCallback(const PhysicsWorld& w, int m, QueryTriggerInteraction q, float len, HitSink& s,
                  bool (PhysicsWorld::*fn)(const Collider*, int, QueryTriggerInteraction) const)
        : world(w), mask(m), qti(q), length(len), sink(s), filter(fn) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return (proxy->m_collisionFilterGroup & mask) != 0; }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = PhysicsAccess::ColliderOf(r.m_hitCollisionObject, child);
        if (!c || !(world.*filter)(c, mask, qti)) return m_closestHitFraction;
        btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                         : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // In spite of its name, Bullet gives this point in world space for convex sweeps, so it
        // needs no transform.
        sink.Add(MakeHit(c, FromBt(r.m_hitPointLocal), FromBt(n.normalized()), r.m_hitFraction * length));
        if (sink.closestOnly) m_closestHitFraction = r.m_hitFraction;
        return m_closestHitFraction;
    }
};

// Tags hits inside a compound with the child's index (Bullet leaves convex hits untagged).
struct ChildTagger : btCollisionWorld::RayResultCallback {
    btCollisionWorld::RayResultCallback& inner;
    int child;
    ChildTagger(btCollisionWorld::RayResultCallback& i, int c) : inner(i), child(c) {
        // Starts with the reach of the inner callback, so that a shape behind a hit already found
        // is not reported.
        m_closestHitFraction = inner.m_closestHitFraction;
        m_flags = inner.m_flags;
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        btCollisionWorld::LocalShapeInfo info;
        info.m_shapePart = -1;
        info.m_triangleIndex = child;
        if (!r.m_localShapeInfo) r.m_localShapeInfo = &info;
        // The shortened reach is copied back, so both callbacks agree on it for the rest of the
        // shape.
        m_closestHitFraction = inner.addSingleResult(r, normalInWorldSpace);
        return m_closestHitFraction;
    }
};

// Ray against boxes and spheres solved exactly (Bullet's convex ray casts are off by up to a centimetre or miss
// outright on large boxes); other shapes go through Bullet.
struct ExactRay : btBroadphaseRayCallback {
    btVector3 from, to;
    btCollisionWorld::RayResultCallback& cb;
    ExactRay(btVector3 f, btVector3 t, btCollisionWorld::RayResultCallback& c) : from(f), to(t), cb(c) {
        // The broadphase tree walk needs the inverse direction, the signs and the length that are
        // set below. A zero component gets a huge inverse in place of a division by zero.
        btVector3 d = (to - from).normalized();
        for (int i = 0; i < 3; ++i) {
            m_rayDirectionInverse[i] = d[i] == 0.0f ? BT_LARGE_FLOAT : 1.0f / d[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0.0f;
        }
        m_lambda_max = d.dot(to - from);
    }
    bool process(const btBroadphaseProxy* proxy) override {
        // Nothing can be nearer than a hit at the very start of the ray.
        if (cb.m_closestHitFraction == 0.0f) return false;
        if (!cb.needsCollision(const_cast<btBroadphaseProxy*>(proxy))) return true;
        auto* obj = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const btCollisionShape* shape = obj->getCollisionShape();
        if (shape->isCompound()) {
            auto* compound = static_cast<const btCompoundShape*>(shape);
            // The index goes along as the child number, which ColliderOf uses to find the collider
            // in the body's list.
            for (int i = 0; i < compound->getNumChildShapes(); ++i)
                Test(obj, compound->getChildShape(i), obj->getWorldTransform() * compound->getChildTransform(i), i);
        } else {
            Test(obj, shape, obj->getWorldTransform(), -1);
        }
        return true;
    }
    void Report(const btCollisionObject* obj, int child, const btVector3& normal, float fraction) {
        // Equal fractions are let through, so that HitSink can settle a tie by serial.
        if (fraction > cb.m_closestHitFraction) return;
        btCollisionWorld::LocalShapeInfo info;
        info.m_shapePart = -1;
        info.m_triangleIndex = child;
        btCollisionWorld::LocalRayResult r(obj, &info, normal, fraction);
        cb.addSingleResult(r, true);
    }
    void Test(const btCollisionObject* obj, const btCollisionShape* shape, const btTransform& xf, int child) {
        if (shape->getShapeType() == BOX_SHAPE_PROXYTYPE) {
            btVector3 half = static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin();
            btTransform inv = xf.inverse();
            // In the box's own frame its faces are square to the axes, so each axis is a slab of
            // its own. `d` is not normalised, which makes the t values below fractions of the
            // whole ray.
            btVector3 a = inv * from, d = inv * to - a;
            float enter = 0.0f, exit = 1.0f;
            int axis = -1;
            float sign = 0.0f;
            for (int i = 0; i < 3; ++i) {
                // The ray runs parallel to this pair of faces: outside of them it cannot hit,
                // between them they set no limit.
                if (std::fabs(d[i]) < 1e-12f) {
                    if (a[i] < -half[i] || a[i] > half[i]) return;
                    continue;
                }
                // Where the ray crosses the two faces. With half extent 1, a = -3 and d = 4 it
                // enters at t0 = (-1 + 3) / 4 = 0.5 and leaves at t1 = 1, through the face on the
                // negative side, so the sign is -1. For a ray going the other way the two swap and
                // the sign is +1.
                float t0 = (-half[i] - a[i]) / d[i], t1 = (half[i] - a[i]) / d[i];
                float s = -1.0f;
                if (t0 > t1) {
                    std::swap(t0, t1);
                    s = 1.0f;
                }
                // The last slab entered decides the hit face. Once a slab is left before the last
                // one is entered, the ray has passed the box.
                if (t0 > enter) {
                    enter = t0;
                    axis = i;
                    sign = s;
                }
                exit = std::min(exit, t1);
                if (enter > exit) return;
            }
            if (axis < 0) return;  // starts inside: no hit, as for every shape
            btVector3 n(0, 0, 0);
            n[axis] = sign;
            Report(obj, child, xf.getBasis() * n, enter);
            return;
        }
        if (shape->getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
            float r = static_cast<const btSphereShape*>(shape)->getRadius();
            // Solves |m + t * d| = r for t. With r = 1, m = (-3, 0, 0) and d = (4, 0, 0): aa = 16,
            // b = -12, c = 8, disc = 16 and t = (12 - 4) / 16 = 0.5.
            btVector3 d = to - from, m = from - xf.getOrigin();
            float aa = d.dot(d), b = m.dot(d), c = m.dot(m) - r * r;
            // c <= 0 means the ray starts inside or on the sphere, which counts as no hit, as for
            // the box; aa is 0 for a ray without length.
            if (c <= 0.0f || aa <= 0.0f) return;
            float disc = b * b - aa * c;
            if (disc < 0.0f) return;
            float t = (-b - std::sqrt(disc)) / aa;
            // Negative: the sphere lies behind the start. Above 1: it lies beyond the end.
            if (t < 0.0f || t > 1.0f) return;
            Report(obj, child, (m + d * t).normalized(), t);
            return;
        }
        ChildTagger tagger(cb, child);
        btTransform rf(btQuaternion::getIdentity(), from), rt(btQuaternion::getIdentity(), to);
        btCollisionObjectWrapper wrap(nullptr, shape, obj, xf, -1, -1);
        btCollisionWorld::rayTestSingleInternal(rf, rt, &wrap, tagger);
    }
};

struct OverlapCallback : btCollisionWorld::ContactResultCallback {
    const PhysicsWorld& world;
    const btCollisionObject* query;
    int mask;
    QueryTriggerInteraction qti;
    std::vector<Collider*>& out;
    bool (PhysicsWorld::*filter)(const Collider*, int, QueryTriggerInteraction) const;
    OverlapCallback(const PhysicsWorld& w, const btCollisionObject* q, int m, QueryTriggerInteraction t,
                    std::vector<Collider*>& o,
                    bool (PhysicsWorld::*fn)(const Collider*, int, QueryTriggerInteraction) const)
        : world(w), query(q), mask(m), qti(t), out(o), filter(fn) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return (proxy->m_collisionFilterGroup & mask) != 0; }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper* w1, int, int) override {
        // Bullet also reports points of shapes that are merely close; a positive distance is a
        // gap, not an overlap.
        if (cp.getDistance() > 0.0f) return 0;
        // Which side the query object is on is up to Bullet, so it is found by comparing.
        const btCollisionObjectWrapper* other = w0->getCollisionObject() == query ? w1 : w0;
        // The shape names the child directly. ColliderOf is the fallback for a shape that carries
        // no collider.
        auto* c = static_cast<Collider*>(other->getCollisionShape()->getUserPointer());
        if (!c) c = PhysicsAccess::ColliderOf(other->getCollisionObject(), -1);
        if (!c || !(world.*filter)(c, mask, qti)) return 0;
        // One collider can give several contact points but is listed once.
        if (std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
        return 0;
    }
};

// By distance (to 0.1 mm, so equal surfaces met by different shapes tie), then by registration.
void SortHits(std::vector<RaycastHit>& hits) {
    // Distances 1.00002 and 1.00008 both fall into bucket 10000 and are then ordered by serial.
    // Fixed buckets keep the order consistent, as std::sort demands; a test for "nearly equal"
    // would not, since it can hold for a and b and for b and c but not for a and c.
    auto bucket = [](float d) { return static_cast<long long>(std::floor(d * 1.0e4f)); };
    std::sort(hits.begin(), hits.end(), [&bucket](const RaycastHit& a, const RaycastHit& b) {
        long long da = bucket(a.distance), db = bucket(b.distance);
        if (da != db) return da < db;
        return PhysicsAccess::Serial(a.collider) < PhysicsAccess::Serial(b.collider);
    });
}

bool BoxesMeet(const btVector3& lo0, const btVector3& hi0, const btVector3& lo1, const btVector3& hi1) {
    // Boxes that merely touch count as meeting, so a doubtful case goes on to the exact test.
    return lo0.x() <= hi1.x() && lo1.x() <= hi0.x() && lo0.y() <= hi1.y() && lo1.y() <= hi0.y() &&
           lo0.z() <= hi1.z() && lo1.z() <= hi0.z();
}

// What a contact test does, over a short list instead of the broadphase tree.
void ContactTestFew(btCollisionWorld& world, btCollisionObject* query, const std::vector<btCollisionObject*>& few,
                    btCollisionWorld::ContactResultCallback& cb) {
    btVector3 lo, hi;
    query->getCollisionShape()->getAabb(query->getWorldTransform(), lo, hi);
    for (btCollisionObject* o : few) {
        const btBroadphaseProxy* proxy = o->getBroadphaseHandle();
        // The cheap box test goes first; contactPairTest runs Bullet's full narrow phase for the
        // pair.
        if (!BoxesMeet(lo, hi, proxy->m_aabbMin, proxy->m_aabbMax)) continue;
        if (!cb.needsCollision(o->getBroadphaseHandle())) continue;
        world.contactPairTest(query, o, cb);
    }
}

// What a convex sweep does (Bullet's brute-force path: each box grown by the swept shape's, against the ray), over
// a short list instead of the broadphase tree.
void SweepFew(const btConvexShape* shape, const btTransform& from, const btTransform& to,
              const std::vector<btCollisionObject*>& few, btCollisionWorld::ConvexResultCallback& cb) {
    btVector3 castLo, castHi;
    {
        btVector3 linVel, angVel;
        btTransformUtil::calculateVelocity(from, to, 1.0f, linVel, angVel);
        btTransform r;
        r.setIdentity();
        r.setRotation(from.getRotation());
        // Gives the extent of the rotated shape around its own origin; the way it travels is
        // covered by the ray below.
        shape->calculateTemporalAabb(r, btVector3(0, 0, 0), angVel, 1.0f, castLo, castHi);
    }
    for (btCollisionObject* o : few) {
        if (cb.m_closestHitFraction == 0.0f) return;
        if (!cb.needsCollision(o->getBroadphaseHandle())) continue;
        btVector3 lo = o->getBroadphaseHandle()->m_aabbMin, hi = o->getBroadphaseHandle()->m_aabbMax;
        // Growing the target by the shape turns the sweep into a ray for the shape's centre: a box
        // from 4 to 6 and a shape reaching 1 to each side make a box from 3 to 7.
        AabbExpand(lo, hi, castLo, castHi);
        btScalar lambda = 1.0f;
        btVector3 normal;
        if (!btRayAabb(from.getOrigin(), to.getOrigin(), lo, hi, lambda, normal)) continue;
        btCollisionWorld::objectQuerySingle(shape, from, to, o, o->getCollisionShape(), o->getWorldTransform(), cb,
                                            0.0f);
    }
}

// Normalises in place, so that a hit's fraction times the length is a distance in world units. A
// zero, NaN or infinite direction is refused, and the query then finds nothing.
bool ValidDirection(Vector3& direction) {
    float m = direction.Magnitude();
    if (!(m > 1e-12f) || !std::isfinite(m)) return false;
    direction = direction / m;
    return true;
}

}  // namespace

bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                           QueryTriggerInteraction qti) {
    BeforeQuery();
    // Called ahead of the checks below, so it gets the arguments as the caller passed them:
    // direction not normalised, distance not clamped, and refused queries included.
    Observe(QueryRecord::Kind::Ray, origin, direction, {}, {}, 0.0f, maxDistance, layerMask, qti);
    if (!ValidDirection(direction) || !origin.IsFinite()) return false;
    float length = ClampDistance(maxDistance);
    btVector3 from = ToBt(origin), to = ToBt(origin + direction * length);
    hitScratch.clear();
    HitSink sink(hitScratch, true);
    RayCallback cb(*this, layerMask, qti, from, to, length, sink, &PhysicsWorld::PassesFilter);
    ExactRay ray(from, to, cb);
    bt->broadphase.rayTest(from, to, ray);
    // On a miss `hit` keeps whatever the caller had in it.
    if (!sink.found) return false;
    hit = sink.best;
    return true;
}

int PhysicsWorld::RaycastAll(Vector3 origin, Vector3 direction, std::span<RaycastHit> out, float maxDistance,
                             int layerMask, QueryTriggerInteraction qti) {
    BeforeQuery();
    Observe(QueryRecord::Kind::RayAll, origin, direction, {}, {}, 0.0f, maxDistance, layerMask, qti);
    if (!ValidDirection(direction) || !origin.IsFinite()) return 0;
    float length = ClampDistance(maxDistance);
    btVector3 from = ToBt(origin), to = ToBt(origin + direction * length);
    hitScratch.clear();
    HitSink sink(hitScratch, false);
    RayCallback cb(*this, layerMask, qti, from, to, length, sink, &PhysicsWorld::PassesFilter);
    ExactRay ray(from, to, cb);
    bt->broadphase.rayTest(from, to, ray);
    SortHits(hitScratch);
    // Cut after sorting, so a short array gets the nearest hits. The result is the number written,
    // which can be less than the number found.
    std::size_t n = std::min(out.size(), hitScratch.size());
    std::copy_n(hitScratch.begin(), n, out.begin());
    return static_cast<int>(n);
}

int PhysicsWorld::SweepAll(btConvexShape* shape, Vector3 origin, Quaternion rotation, Vector3 direction,
                           std::span<RaycastHit> out, float maxDistance, int layerMask, QueryTriggerInteraction qti,
                           bool closestOnly) {
    if (!ValidDirection(direction) || !origin.IsFinite()) return 0;
    float length = ClampDistance(maxDistance);
    // Both ends have the same rotation: the shape slides along without turning.
    btTransform from = ToBt(origin, rotation), to = ToBt(origin + direction * length, rotation);
    hitScratch.clear();
    HitSink sink(hitScratch, closestOnly);
    SweepCallback cb(*this, layerMask, qti, length, sink, &PhysicsWorld::PassesFilter);
    // Every hit is kept, so the order objects are met in does not matter; the closest hit alone depends on it.
    const std::vector<btCollisionObject*>* few = closestOnly ? nullptr : FewOnLayers(layerMask);
    if (few)
        SweepFew(shape, from, to, *few, cb);
    else
        bt->world.convexSweepTest(shape, from, to, cb, 0.0f);
    if (closestOnly) {
        // With no room for the result the answer is 0 even if something was hit.
        if (!sink.found || out.empty()) return 0;
        out[0] = sink.best;
        return 1;
    }
    SortHits(hitScratch);
    std::size_t n = std::min(out.size(), hitScratch.size());
    std::copy_n(hitScratch.begin(), n, out.begin());
    return static_cast<int>(n);
}

namespace {
void SizeQueryBox(btBoxShape& box, Vector3 halfExtents) {
    // Accepts negative half extents and gives a flat box a little thickness, so that it still has
    // a volume to test.
    Vector3 h{std::max(std::fabs(halfExtents.x), 1e-4f), std::max(std::fabs(halfExtents.y), 1e-4f),
              std::max(std::fabs(halfExtents.z), 1e-4f)};
    box.setLocalScaling(ToBt(h));
    // Bullet's box is a core plus this margin, so the margin has to stay below the smallest half
    // extent. For (1, 1, 1) it is 0.04, for (1, 1, 0.1) it is 0.025. It is set after the scaling,
    // which it depends on, and the outer size stays the same.
    box.setMargin(std::min(0.04f, 0.25f * std::min({h.x, h.y, h.z})));
}
}  // namespace

bool PhysicsWorld::SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit, float maxDistance,
                              int layerMask, QueryTriggerInteraction qti) {
    BeforeQuery();
    Observe(QueryRecord::Kind::Sphere, origin, direction, {}, {}, radius, maxDistance, layerMask, qti);
    // A radius of zero or below still sweeps a tiny sphere, so such a cast acts nearly like a ray.
    bt->querySphere.setUnscaledRadius(std::max(radius, 1e-4f));
    return SweepAll(&bt->querySphere, origin, Quaternion::identity(), direction, std::span<RaycastHit>(&hit, 1),
                    maxDistance, layerMask, qti, true) == 1;
}

int PhysicsWorld::SphereCastAll(Vector3 origin, float radius, Vector3 direction, std::span<RaycastHit> out,
                                float maxDistance, int layerMask, QueryTriggerInteraction qti) {
    BeforeQuery();
    Observe(QueryRecord::Kind::SphereAll, origin, direction, {}, {}, radius, maxDistance, layerMask, qti);
    bt->querySphere.setUnscaledRadius(std::max(radius, 1e-4f));
    return SweepAll(&bt->querySphere, origin, Quaternion::identity(), direction, out, maxDistance, layerMask, qti,
                    false);
}

bool PhysicsWorld::BoxCast(Vector3 center, Vector3 halfExtents, Vector3 direction, RaycastHit& hit,
                           Quaternion orientation, float maxDistance, int layerMask, QueryTriggerInteraction qti) {
    BeforeQuery();
    Observe(QueryRecord::Kind::Box, center, direction, halfExtents, orientation, 0.0f, maxDistance, layerMask, qti);
    SizeQueryBox(bt->queryBox, halfExtents);
    return SweepAll(&bt->queryBox, center, orientation.Normalized(), direction, std::span<RaycastHit>(&hit, 1),
                    maxDistance, layerMask, qti, true) == 1;
}

int PhysicsWorld::BoxCastAll(Vector3 center, Vector3 halfExtents, Vector3 direction, std::span<RaycastHit> out,
                             Quaternion orientation, float maxDistance, int layerMask, QueryTriggerInteraction qti) {
    BeforeQuery();
    Observe(QueryRecord::Kind::BoxAll, center, direction, halfExtents, orientation, 0.0f, maxDistance, layerMask, qti);
    SizeQueryBox(bt->queryBox, halfExtents);
    return SweepAll(&bt->queryBox, center, orientation.Normalized(), direction, out, maxDistance, layerMask, qti,
                    false);
}

int PhysicsWorld::OverlapBox(Vector3 center, Vector3 halfExtents, std::span<Collider*> out, Quaternion orientation,
                             int layerMask, QueryTriggerInteraction qti) {
    BeforeQuery();
    Observe(QueryRecord::Kind::OverlapBox, center, {}, halfExtents, orientation, 0.0f, 0.0f, layerMask, qti);
    if (!center.IsFinite()) return 0;
    SizeQueryBox(bt->queryBox, halfExtents);
    // The query object is not part of Bullet's world; it just lends its shape and pose to the
    // test, so other queries and the step do not meet it.
    bt->queryObject.setCollisionShape(&bt->queryBox);
    bt->queryObject.setWorldTransform(ToBt(center, orientation.Normalized()));
    return Overlap(out, layerMask, qti);
}

int PhysicsWorld::OverlapSphere(Vector3 center, float radius, std::span<Collider*> out, int layerMask,
                                QueryTriggerInteraction qti) {
    BeforeQuery();
    Observe(QueryRecord::Kind::OverlapSphere, center, {}, {}, {}, radius, 0.0f, layerMask, qti);
    if (!center.IsFinite()) return 0;
    bt->querySphere.setUnscaledRadius(std::max(radius, 1e-4f));
    bt->queryObject.setCollisionShape(&bt->querySphere);
    bt->queryObject.setWorldTransform(ToBt(center, Quaternion::identity()));
    return Overlap(out, layerMask, qti);
}

int PhysicsWorld::Overlap(std::span<Collider*> out, int layerMask, QueryTriggerInteraction qti) {
    // A short list tests each box itself: a tree walk first would cost more than the list, and grows with the
    // course. Each proxy's box lies inside its tree leaf, so the list meets nothing whenever the walk would.
    const std::vector<btCollisionObject*>* few = FewOnLayers(layerMask);
    if (!few && !QueryMayTouch(layerMask)) return 0;
    overlapScratch.clear();
    OverlapCallback cb(*this, &bt->queryObject, layerMask, qti, overlapScratch, &PhysicsWorld::PassesFilter);
    if (few)
        ContactTestFew(bt->world, &bt->queryObject, *few, cb);
    else
        bt->world.contactTest(&bt->queryObject, cb);
    // Registration order, since overlaps have no distance to sort by. When the array is too short,
    // the colliders registered first are kept.
    std::sort(overlapScratch.begin(), overlapScratch.end(),
              [](const Collider* a, const Collider* b) { return a->serial < b->serial; });
    std::size_t n = std::min(out.size(), overlapScratch.size());
    std::copy_n(overlapScratch.begin(), n, out.begin());
    return static_cast<int>(n);
}

const std::vector<btCollisionObject*>* PhysicsWorld::FewOnLayers(int layerMask) {
    // An entry is good as long as no object was added or removed and the mask is the same. That a
    // mask has too many objects is remembered as well, so the count is not repeated for each
    // query.
    for (LayerObjects& l : layerObjects)
        if (l.serial == structureSerial && l.mask == layerMask) return l.few ? &l.objects : nullptr;
    // Slots are refilled in turn, so a returned list is valid only until its slot is used again or
    // the structure changes; callers use it up at once.
    LayerObjects& l = layerObjects[nextLayerObjects];
    nextLayerObjects = (nextLayerObjects + 1) % layerObjects.size();
    l.mask = layerMask;
    l.serial = structureSerial;
    l.objects.clear();
    l.objects.reserve(kFewObjects);
    l.few = true;
    const btCollisionObjectArray& all = bt->world.getCollisionObjectArray();
    for (int i = 0; i < all.size() && l.few; ++i) {
        if (!(all[i]->getBroadphaseHandle()->m_collisionFilterGroup & layerMask)) continue;
        // The 33rd match ends the loop. The list is then incomplete, and with `few` false it is
        // not handed out.
        if (l.objects.size() == kFewObjects)
            l.few = false;
        else
            l.objects.push_back(all[i]);
    }
    return l.few ? &l.objects : nullptr;
}

bool PhysicsWorld::QueryMayTouch(int layerMask) const {
    btVector3 lo, hi;
    bt->queryObject.getCollisionShape()->getAabb(bt->queryObject.getWorldTransform(), lo, hi);
    return BroadphaseMeets(lo, hi, layerMask);
}

bool PhysicsWorld::BroadphaseMeets(const btVector3& lo, const btVector3& hi, int layerMask) const {
    const btDbvtVolume bounds = btDbvtVolume::FromMM(lo, hi);
    // Bullet keeps two trees, one for objects moved lately and one for those at rest, so both have
    // to be searched.
    return AnyProxyIn(bt->broadphase.m_sets[0], bounds, layerMask) ||
           AnyProxyIn(bt->broadphase.m_sets[1], bounds, layerMask);
}

bool PhysicsWorld::AnyBoundsOverlap(Vector3 min, Vector3 max, int layerMask) {
    BeforeQuery();
    // The record has no place for a second corner, so `max` travels in the one for the direction.
    Observe(QueryRecord::Kind::Bounds, min, max, {}, {}, 0.0f, 0.0f, layerMask, QueryTriggerInteraction::Collide);
    if (!min.IsFinite() || !max.IsFinite()) return true;  // unknown: let the queries themselves answer
    const btVector3 lo = ToBt(min), hi = ToBt(max);
    // On a short list the overlap queries test the objects' own boxes, and a query inside `bounds` meets only
    // boxes that meet `bounds`: those boxes are the whole answer, cheaper than the tree walk.
    if (const std::vector<btCollisionObject*>* few = FewOnLayers(layerMask)) {
        for (const btCollisionObject* o : *few)
            if (BoxesMeet(lo, hi, o->getBroadphaseHandle()->m_aabbMin, o->getBroadphaseHandle()->m_aabbMax))
                return true;
        return false;
    }
    // A tree leaf may be larger than its object's box, so true here means "perhaps", while false
    // is certain.
    return BroadphaseMeets(lo, hi, layerMask);
}

}  // namespace platform
