/*
 * Checks how transform and layer writes reach the physics world. A write puts the affected
 * colliders and bodies into a queue, which the tests read through MovedColliderCount and
 * MovedBodyCount, and the next query brings the world up to date and empties it. The order
 * therefore matters: counts are read after the write and before any call to Below. The
 * simulation's own write-back must not enter the queue.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "PhysicsScene.h"
#include "platform/engine/Time.h"
#include "platform/runtime/Engine.h"

using namespace physics_test;

namespace {

class PoseSyncTest : public ::testing::Test {
protected:
    Engine engine;
    // Initialised after engine because members follow declaration order; moved above it, this
    // would look up the world before the fixture's engine exists.
    PhysicsWorld& world = *PhysicsWorld::Current();

    // What a downward ray at (x, z) meets first, or null.
    Collider* Below(float x, float z, int mask = Physics::AllLayers) {
        RaycastHit hit;
        // The ray runs from y = 10 to y = -10. Tests also call this just to sync the queue and
        // ignore the result.
        return Physics::Raycast({x, 10, z}, Vector3::down(), hit, 20.0f, mask) ? hit.collider : nullptr;
    }
};

TEST_F(PoseSyncTest, AWriteQueuesExactlyTheBodiesAndCollidersItMoves) {
    BoxCollider* lone = StaticBox("Lone", {0, 0, 0}, {1, 1, 1});
    GameObject* parent = GameObject::Create("Parent");
    BoxCollider* childA = StaticBox("A", {5, 0, 0}, {1, 1, 1});
    BoxCollider* childB = StaticBox("B", {8, 0, 0}, {1, 1, 1});
    childA->transform()->SetParent(parent->transform(), true);
    childB->transform()->SetParent(parent->transform(), true);
    Rigidbody* body = DynamicBox("Body", {0, 5, 20}, {1, 1, 1});
    body->SetIsKinematic(true);
    Below(0, 0);  // everything registered and synced
    ASSERT_EQ(world.MovedColliderCount() + world.MovedBodyCount(), 0u);

    // A write with the number of colliders and bodies it must leave in the queue.
    struct Case {
        const char* write;
        std::function<void()> apply;
        std::size_t colliders, bodies;
    };
    // The cases run in order on one scene and build on each other. The last one expects nothing
    // queued because the case before it already set layer 10.
    const std::vector<Case> cases{
        {"an unrelated object",
         [] {
             GameObject::Create("Plain")->transform()->SetPosition({1, 2, 3});
         },
         0, 0},
        {"one collider",
         [&] {
             lone->transform()->SetPosition({0, 0, 1});
         },
         1, 0},
        {"the same collider twice",
         [&] {
             lone->transform()->SetPosition({0, 0, 2});
             lone->transform()->SetPosition({0, 0, 3});
         },
         1, 0},
        {"a parent of two",
         [&] {
             parent->transform()->SetPosition({0, 0, 4});
         },
         2, 0},
        {"a body with its collider",
         [&] {
             body->transform()->SetPosition({0, 5, 21});
         },
         1, 1},
        {"a layer", [&] { childA->gameObject()->SetLayer(10); }, 1, 0},
        {"a layer set to what it is", [&] { childA->gameObject()->SetLayer(10); }, 0, 0},
    };
    for (const Case& c : cases) {
        c.apply();
        // Read before the query below, which empties the queue. Writing the same collider twice
        // must still count once.
        EXPECT_EQ(world.MovedColliderCount(), c.colliders) << c.write;
        EXPECT_EQ(world.MovedBodyCount(), c.bodies) << c.write;
        Below(0, 0);  // a query syncs the queue away
        EXPECT_EQ(world.MovedColliderCount() + world.MovedBodyCount(), 0u) << c.write;
    }
}

TEST_F(PoseSyncTest, QueriesSeeEveryQueuedMoveAndLayerChange) {
    BoxCollider* box = StaticBox("Box", {0, 0, 0}, {2, 1, 2});
    GameObject* parent = GameObject::Create("Parent");
    BoxCollider* child = StaticBox("Child", {30, 0, 0}, {2, 1, 2});
    child->transform()->SetParent(parent->transform(), true);
    EXPECT_EQ(Below(0, 0), box);

    box->transform()->SetPosition({10, 0, 0});
    EXPECT_EQ(Below(0, 0), nullptr);
    EXPECT_EQ(Below(10, 0), box);

    // The child sits 30 to the right of its parent, so it lands at x = -30 + 30 = 0 and z = 5.
    parent->transform()->SetPosition({-30, 0, 5});  // the child moves with its parent
    EXPECT_EQ(Below(0, 5), child);

    child->gameObject()->SetLayer(10);
    // The other box is at x = 10 by now, so a ray that skips layer 0's former member finds nothing
    // at all.
    EXPECT_EQ(Below(0, 5, 1 << 0), nullptr);
    EXPECT_EQ(Below(0, 5, 1 << 10), child);
}

TEST_F(PoseSyncTest, ACompoundChildMovedInItsBodyReshapesTheBody) {
    Rigidbody* body = DynamicBox("Body", {0, 3, 0}, {1, 1, 1});
    body->SetIsKinematic(true);
    GameObject* arm = GameObject::Create("Arm", body->transform());
    arm->AddComponent<BoxCollider>()->SetSize({1, 1, 1});
    arm->transform()->SetLocalPosition({0, 0, 3});
    EXPECT_NE(Below(0, 3), nullptr);
    // The arm is 1 deep: at z = 3 it covers 2.5 to 3.5, at z = 6 it covers 5.5 to 6.5. A ray at z
    // = 3 would still hit if the body kept its old shape.
    arm->transform()->SetLocalPosition({0, 0, 6});
    EXPECT_EQ(Below(0, 3), nullptr);
    EXPECT_NE(Below(0, 6), nullptr);
}

TEST_F(PoseSyncTest, CollidersAndBodiesLeavingWhileQueuedAreDroppedFromTheQueue) {
    BoxCollider* box = StaticBox("Box", {0, 0, 0}, {1, 1, 1});
    Rigidbody* body = DynamicBox("Body", {0, 5, 0}, {1, 1, 1});
    // Syncs what creating the objects queued, so the counts below come from the two moves alone.
    Below(0, 0);
    box->transform()->SetPosition({1, 0, 0});
    body->transform()->SetPosition({1, 5, 0});
    EXPECT_EQ(world.MovedColliderCount(), 2u);  // the box and the body's own collider
    EXPECT_EQ(world.MovedBodyCount(), 1u);
    // Destroyed at once, not at the end of a frame, as no frame runs here; a queue entry left
    // behind would point at a dead collider.
    Object::DestroyImmediate(box->gameObject());
    EXPECT_EQ(world.MovedColliderCount(), 1u);
    body->SetEnabled(false);  // its collider stays, static, where the body was moved to
    EXPECT_EQ(world.MovedBodyCount(), 0u);
    // The destroyed box had been moved to x = 1 as well, so this also shows that it is gone.
    EXPECT_EQ(Below(1, 0), body->GetComponent<BoxCollider>());
    body->SetEnabled(true);
    EXPECT_EQ(Below(1, 0), body->GetComponent<BoxCollider>());
}

TEST_F(PoseSyncTest, AStepWritesBackWithoutQueuingTheBodyOrItsColliders) {
    Rigidbody* body = DynamicBox("Body", {0, 5, 0}, {1, 1, 1});
    GameObject::Create("Part", body->transform())->AddComponent<BoxCollider>()->SetSize({0.5f, 0.5f, 0.5f});
    engine.RunFrames(3);  // falling: written back every step
    // Proves that steps have run and written a pose; otherwise the zero counts below would say
    // nothing.
    EXPECT_LT(body->transform()->Position().y, 5.0f);
    EXPECT_EQ(world.MovedBodyCount(), 0u);
    EXPECT_EQ(world.MovedColliderCount(), 0u);
}

}  // namespace
