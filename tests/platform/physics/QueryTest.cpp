/*
 * Checks raycasts, sweeps, overlaps, bounds checks and batched rays against a small fixed scene.
 * SetUp places a road, a water trigger and a pillar, and tests add objects where they need more.
 * Most expected distances follow from the box sizes, and results are compared by collider pointer.
 * Sweeps and all-hit rays answer by distance, overlaps in the order in which colliders were
 * registered, so the order of creation matters. Nearly everything runs without stepping the
 * engine: queries have to see moves, layer changes and new objects at once.
 */
#include <gtest/gtest.h>

#include <array>
#include <cfloat>
#include <limits>

#include "PhysicsScene.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/RaycastCommand.h"
#include "platform/render/Mesh.h"
#include "platform/runtime/Engine.h"
#include "support/AllocationCount.h"

using namespace platform;
using namespace physics_test;

namespace {

// Layer indices, not masks: queries take them shifted, as in 1 << kRoad. A bare mask of 1 in the
// tests below means layer 0.
constexpr int kRoad = 10;
constexpr int kWater = 4;

// A road slab, a water volume (trigger) above it and a pillar standing on the road.
class QueryTest : public ::testing::Test {
protected:
    // The order of creation is the registration order the overlap test expects. The road's top is
    // at y = 0, the water fills y 0 to 2 over z 8 to 12, and the pillar fills y 0 to 4 around z =
    // 20.
    void SetUp() override {
        road = StaticBox("Road", {0, -0.5f, 0}, {20, 1, 100}, kRoad);
        water = StaticBox("Water", {0, 1, 10}, {4, 2, 4}, kWater);
        water->SetIsTrigger(true);
        pillar = StaticBox("Pillar", {0, 2, 20}, {1, 4, 1}, 0);
    }
    Engine engine;
    BoxCollider* road = nullptr;
    BoxCollider* water = nullptr;
    BoxCollider* pillar = nullptr;
};

}  // namespace

TEST_F(QueryTest, RaycastFindsTheClosestHitThroughMasksAndTriggerModes) {
    RaycastHit hit;
    // Above the middle of the water: going down, the water's top is 3 away and the road 5.
    Vector3 above{0, 5, 10};
    struct Case {
        int mask;
        QueryTriggerInteraction qti;
        Collider* expected;
    } cases[] = {
        {Physics::AllLayers, QueryTriggerInteraction::UseGlobal, water},  // triggers included by default
        {Physics::AllLayers, QueryTriggerInteraction::Collide, water},
        {Physics::AllLayers, QueryTriggerInteraction::Ignore, road},
        {1 << kRoad, QueryTriggerInteraction::UseGlobal, road},
        {1 << kWater, QueryTriggerInteraction::Ignore, nullptr},
        {1 << 3, QueryTriggerInteraction::UseGlobal, nullptr},
    };
    for (const Case& c : cases) {
        bool found = Physics::Raycast(above, Vector3::down(), hit, 100.0f, c.mask, c.qti);
        EXPECT_EQ(found, c.expected != nullptr) << c.mask;
        // The hit is compared only after a success, since a miss gives no collider to look at.
        if (found) {
            EXPECT_EQ(hit.collider, c.expected) << c.mask;
        }
    }
    ASSERT_TRUE(Physics::Raycast(above, Vector3::down(), hit, 100.0f, 1 << kRoad));
    EXPECT_NEAR(hit.distance, 5.0f, 1e-4f);
    EXPECT_NEAR(hit.point.y, 0.0f, 1e-4f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-4f);
    EXPECT_EQ(hit.transform, road->transform());
    EXPECT_EQ(hit.rigidbody, nullptr);
    // Too short, and the global trigger switch.
    EXPECT_FALSE(Physics::Raycast(above, Vector3::down(), hit, 1.9f));
    // Queries that name no trigger mode follow this switch, so the same ray now passes through the
    // water to the road.
    Physics::SetQueriesHitTriggers(false);
    ASSERT_TRUE(Physics::Raycast(above, Vector3::down(), hit));
    EXPECT_EQ(hit.collider, road);
}

TEST_F(QueryTest, RaycastAllReturnsEveryHitByDistanceIntoTheCallersArray) {
    std::array<RaycastHit, 4> hits;
    // At y = 1 the ray meets the water at z = 8 (distance 18) and the pillar at z = 19.5 (distance
    // 29.5).
    int n = Physics::RaycastNonAlloc({0, 1, -10}, Vector3::forward(), hits, 50.0f);
    ASSERT_EQ(n, 2);  // water, then pillar (the road is below the ray)
    EXPECT_EQ(hits[0].collider, water);
    EXPECT_EQ(hits[1].collider, pillar);
    EXPECT_LT(hits[0].distance, hits[1].distance);
    // With room for one hit the count stops at the array's size, and the hit kept is the nearest.
    std::array<RaycastHit, 1> one;
    EXPECT_EQ(Physics::RaycastNonAlloc({0, 1, -10}, Vector3::forward(), one, 50.0f), 1);
    EXPECT_EQ(one[0].collider, water);
}

TEST_F(QueryTest, SphereAndBoxCastsSweepTheirShape) {
    RaycastHit hit;
    // A ray beside the pillar misses; a fat sphere along the same line touches it.
    EXPECT_FALSE(Physics::Raycast({1.2f, 2, 0}, Vector3::forward(), hit, 50.0f, 1));
    // The line at x = 1.2 passes 0.7 from the pillar's side at x = 0.5, within the radius of 0.8.
    // Contact comes sqrt(0.64 - 0.49) = 0.39 before the front edge at z = 19.5, at a distance of
    // about 19.1.
    ASSERT_TRUE(Physics::SphereCast({1.2f, 2, 0}, 0.8f, Vector3::forward(), hit, 50.0f, 1));
    EXPECT_EQ(hit.collider, pillar);
    EXPECT_GT(hit.distance, 19.0f);
    EXPECT_LT(hit.distance, 19.5f);
    // The box's half extent of 1 reaches across to x = 0.2, and its front face leads its centre by
    // 1, so it stops at 19.5 - 1 = 18.5.
    ASSERT_TRUE(Physics::BoxCast({1.2f, 2, 0}, {1, 1, 1}, Vector3::forward(), hit, Quaternion::identity(), 50.0f, 1));
    EXPECT_EQ(hit.collider, pillar);
    EXPECT_NEAR(hit.distance, 18.5f, 0.05f);
}

TEST_F(QueryTest, BoxCastHitsAreOrderedByDistanceThenRegistration) {
    // Two platforms at the same height, registered in order, and a lower one.
    BoxCollider* first = StaticBox("A", {-3, 1, 40}, {2, 1, 2}, kRoad);
    BoxCollider* second = StaticBox("B", {3, 1, 40}, {2, 1, 2}, kRoad);
    BoxCollider* lower = StaticBox("C", {0, 0.5f, 44}, {2, 1, 2}, kRoad);
    // One slot more than the four hits expected, so a surplus hit would show in the count.
    std::array<RaycastHit, 5> hits;
    // Turns the box's thin z axis to point down and its y axis to point forward. The half extents
    // 5, 5, 0.1 then make a flat plate 10 wide and 10 long that sweeps down over all three
    // platforms.
    Quaternion look = Quaternion::LookRotation(Vector3::down(), Vector3::forward());
    int n = Physics::BoxCastNonAlloc({0, 10, 42}, {5, 5, 0.1f}, Vector3::down(), hits, look, 100.0f, 1 << kRoad);
    ASSERT_EQ(n, 4);
    EXPECT_EQ(hits[0].collider, first);
    EXPECT_EQ(hits[1].collider, second);
    // Both tops are at y = 1.5, so distance cannot decide between them and the order of creation
    // does.
    EXPECT_FLOAT_EQ(hits[0].distance, hits[1].distance);
    EXPECT_EQ(hits[2].collider, lower);
    EXPECT_EQ(hits[3].collider, road);
}

TEST_F(QueryTest, OverlapsFindCollidersInRegistrationOrderWithMasksAndTriggers) {
    std::array<Collider*, 4> out{};
    // A box across the water, the road and the pillar's foot.
    int n = Physics::OverlapBoxNonAlloc({0, 0.5f, 15}, {1, 1, 6}, out);
    // The box covers z 9 to 21 and y -0.5 to 1.5, which cuts into all three objects of the scene.
    ASSERT_EQ(n, 3);
    EXPECT_EQ(out[0], road);
    EXPECT_EQ(out[1], water);
    EXPECT_EQ(out[2], pillar);
    EXPECT_EQ(Physics::OverlapBoxNonAlloc({0, 0.5f, 15}, {1, 1, 6}, out, Quaternion::identity(), Physics::AllLayers,
                                          QueryTriggerInteraction::Ignore),
              2);
    EXPECT_EQ(Physics::OverlapBoxNonAlloc({0, 0.5f, 15}, {1, 1, 6}, out, Quaternion::identity(), 1 << kWater), 1);
    EXPECT_EQ(out[0], water);
    // A full array keeps the collider registered first, here the road.
    std::array<Collider*, 1> single{};
    EXPECT_EQ(Physics::OverlapBoxNonAlloc({0, 0.5f, 15}, {1, 1, 6}, single), 1);
    EXPECT_EQ(single[0], road);
    // Spheres: touching the pillar's side only when the radius reaches it.
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({1.6f, 2, 20}, 1.0f, out, 1), 0);
    // The pillar's side is at x = 0.5. From x = 1.6 it is 1.1 away, beyond the radius of 1; from
    // 1.4 it is 0.9 away.
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({1.4f, 2, 20}, 1.0f, out, 1), 1);
    EXPECT_EQ(out[0], pillar);
    // An oriented box: a thin slab turned 45° reaches the pillar's corner.
    EXPECT_EQ(Physics::OverlapBoxNonAlloc({1.2f, 2, 20}, {0.1f, 0.1f, 0.5f}, out, Quaternion::identity(), 1), 0);
    // The 90 degree turn about y lays the long half extent of 1 along x, so the slab covers x 0.2
    // to 2.2 and passes the pillar's side at 0.5. Unturned it stopped at 1.1.
    EXPECT_EQ(Physics::OverlapBoxNonAlloc({1.2f, 2, 20}, {0.1f, 0.1f, 1.0f}, out, Quaternion::Euler(0, 90, 0), 1), 1);
}

// A box the check rules out holds nothing for the overlap queries; a write moves the box it checks at once.
TEST_F(QueryTest, CheckBoundsRulesOutOnlyBoxesWithNothingOfTheLayersInThem) {
    struct Case {
        const char* what;
        Vector3 centre;
        int mask;
        bool mayHold;
    };
    const Case cases[] = {
        {"around the pillar", {0, 2, 20}, 1, true},
        {"beside the pillar", {3, 2, 20}, 1, false},
        {"the pillar, other layers", {0, 2, 20}, 1 << kWater, false},
        {"the water trigger", {0, 1, 10}, 1 << kWater, true},
        {"down on the road", {0, 0, 50}, 1 << kRoad, true},
    };
    std::array<Collider*, 4> out{};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Bounds takes a full size and the overlap below takes half extents, so 1 here and 0.5
        // there describe the same box.
        const Bounds box(c.centre, {1, 1, 1});
        EXPECT_EQ(Physics::CheckBounds(box, c.mask), c.mayHold);
        // Checked in one direction only: a true answer means that the box may hold something, so
        // it promises no overlap.
        if (!c.mayHold) {
            EXPECT_EQ(Physics::OverlapBoxNonAlloc(c.centre, {0.5f, 0.5f, 0.5f}, out, Quaternion::identity(), c.mask,
                                                  QueryTriggerInteraction::Collide),
                      0);
        }
    }
    // No frame runs between the write and the checks, so both the new place and the old one must
    // be answered from the moved box.
    pillar->transform()->SetPosition({3, 2, 20});
    EXPECT_TRUE(Physics::CheckBounds(Bounds({3, 2, 20}, {1, 1, 1}), 1));
    EXPECT_FALSE(Physics::CheckBounds(Bounds({0, 2, 20}, {1, 1, 1}), 1));
    // Comparisons with NaN are false, so such a box cannot be shown to be empty, and the answer
    // has to be true.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_TRUE(Physics::CheckBounds(Bounds({nan, 0, 0}, {1, 1, 1}), 1)) << "unknown: nothing ruled out";
}

// A layer of a few objects is answered from their own boxes, a crowded one by the tree: both give the same
// answers, follow a box that moved, and see an object added after the last answer.
TEST_F(QueryTest, CheckBoundsAndOverlapsAgreeOnFewAndCrowdedLayers) {
    constexpr int kFew = 5, kCrowded = 6;
    // Boxes 0.2 wide stand 1 apart from x = -10 to x = 29, which leaves gaps such as the one
    // around -4.5.
    for (int i = 0; i < 40; ++i)
        StaticBox("Crowd", {-10.0f + static_cast<float>(i), 6, 40}, {0.2f, 0.2f, 0.2f}, kCrowded);
    // Same place as the first box of the crowd, so one query position can be put to both layers.
    BoxCollider* lone = StaticBox("Lone", {-10, 6, 40}, {0.2f, 0.2f, 0.2f}, kFew);
    struct Case {
        const char* what;
        Vector3 centre;
        bool crowdedHolds, fewHolds;
    };
    const Case cases[] = {
        {"on the first box", {-10, 6, 40}, true, true},
        {"on a later box", {-5, 6, 40}, true, false},
        {"between two boxes", {-4.5f, 6, 40}, false, false},
        {"past the row", {35, 6, 40}, false, false},
        {"above the row", {-10, 7, 40}, false, false},
    };
    std::array<Collider*, 4> out{};
    // Asks the bounds check and the overlap about the same box, 0.3 wide, and expects both to
    // agree.
    auto check = [&](Vector3 centre, int layer, bool holds) {
        EXPECT_EQ(Physics::CheckBounds(Bounds(centre, {0.3f, 0.3f, 0.3f}), 1 << layer), holds);
        const int found =
            Physics::OverlapBoxNonAlloc(centre, {0.15f, 0.15f, 0.15f}, out, Quaternion::identity(), 1 << layer);
        EXPECT_EQ(found > 0, holds);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        check(c.centre, kCrowded, c.crowdedHolds);
        check(c.centre, kFew, c.fewHolds);
    }
    // The layer has already been answered several times, so anything remembered about the box's
    // old place would show here.
    lone->transform()->SetPosition({-5, 6, 40});
    check({-10, 6, 40}, kFew, false);
    check({-5, 6, 40}, kFew, true);
    // At x = 35, where the table above found the few-object layer empty; the new box must turn
    // that answer round.
    StaticBox("Newcomer", {35, 6, 40}, {0.2f, 0.2f, 0.2f}, kFew);
    check({35, 6, 40}, kFew, true);
}

TEST_F(QueryTest, BatchedRaysClampAnUnlimitedLength) {
    // The first ray falls 50 to the road. The second starts at z = 500, beyond the road's end at z
    // = 50, and must report no collider. The third sees layer 0 only and meets the pillar's top.
    std::array<RaycastCommand, 3> commands{RaycastCommand({0, 50, 30}, Vector3::down(), FLT_MAX, 1 << kRoad),
                                           RaycastCommand({0, 50, 500}, Vector3::down(), FLT_MAX, 1 << kRoad),
                                           RaycastCommand({0, 5, 20}, Vector3::down(), FLT_MAX, 1)};
    std::array<RaycastHit, 3> results;
    RaycastBatchHandle handle = RaycastCommand::ScheduleBatch(commands, results, 1);
    // The results may be read only after Complete has returned.
    handle.Complete();
    EXPECT_EQ(results[0].collider, road);
    EXPECT_NEAR(results[0].distance, 50.0f, 1e-3f);
    EXPECT_EQ(results[1].collider, nullptr);
    EXPECT_EQ(results[2].collider, pillar);
    // Three commands need three result slots; a shorter array is refused with an exception instead
    // of being written past its end.
    std::array<RaycastHit, 2> tooSmall;
    EXPECT_THROW(RaycastCommand::ScheduleBatch(commands, tooSmall, 1), std::invalid_argument);
}

TEST_F(QueryTest, OtherShapesAnswerQueries) {
    GameObject* a = GameObject::Create("Sphere");
    a->transform()->SetPosition({5, 1, 0});
    a->AddComponent<SphereCollider>()->SetRadius(0.5f);
    GameObject* b = GameObject::Create("Capsule");
    b->transform()->SetPosition({-5, 1, 0});
    auto* cap = b->AddComponent<CapsuleCollider>();
    cap->SetRadius(0.5f);
    cap->SetHeight(2.0f);
    // Half the height minus the radius leaves a straight part of 0.5 each way along z, with round
    // caps out to 1.
    cap->SetDirection(2);  // along z
    GameObject* c = GameObject::Create("Ramp");
    c->transform()->SetPosition({0, 3, -20});
    auto* mesh = c->AddComponent<MeshCollider>();
    // Both triangles are wound so that the cross product of their first two edges from vertex 0
    // points up, towards the rays that come from above.
    mesh->SetMesh({{-2, 0, -2}, {2, 0, -2}, {2, 0, 2}, {-2, 0, 2}}, {0, 2, 1, 0, 3, 2});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({5, 5, 0}, Vector3::down(), hit, 10.0f, 1));
    EXPECT_NEAR(hit.distance, 3.5f, 1e-3f);
    // 0.9 along z is 0.4 into the cap, where the surface is sqrt(0.25 - 0.16) = 0.3 above the
    // axis: y = 1.3. The ray at 0.3 meets the straight part at the full 1.5.
    ASSERT_TRUE(Physics::Raycast({-5, 5, 0.9f}, Vector3::down(), hit, 10.0f, 1));
    EXPECT_NEAR(hit.point.y, 1.3f, 0.02f);  // on the cap
    ASSERT_TRUE(Physics::Raycast({-5, 5, 0.3f}, Vector3::down(), hit, 10.0f, 1));
    EXPECT_NEAR(hit.point.y, 1.5f, 0.02f);
    ASSERT_TRUE(Physics::Raycast({1, 10, -19}, Vector3::down(), hit, 10.0f, 1));
    EXPECT_EQ(hit.collider, mesh);
    EXPECT_NEAR(hit.point.y, 3.0f, 1e-3f);
    // The mesh now covers z -20.2 to -19.8, so the ray at z = -19 that hit it before must miss.
    c->transform()->SetLocalScale({1, 1, 0.1f});  // the mesh shrinks along z at run time
    EXPECT_FALSE(Physics::Raycast({1, 10, -19}, Vector3::down(), hit, 10.0f, 1));
    EXPECT_NEAR(a->GetComponent<SphereCollider>()->ClosestPoint({5, 10, 0}).y, 1.5f, 1e-4f);
    EXPECT_NEAR(pillar->GetBounds().max().y, 4.0f, 1e-4f);
}

// A dented mesh handed to its collider again (a parked car under a wheel): rays see the dent, and the refresh
// copies into the collider's own arrays instead of allocating new ones each time.
TEST_F(QueryTest, AMeshColliderRefreshedFromItsDentedMeshFollowsTheDentWithoutAllocating) {
    GameObject* car = GameObject::Create("Parked car");
    car->transform()->SetPosition({0, 3, -20});
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices = {{-2, 0, -2}, {2, 0, -2}, {2, 0, 2}, {-2, 0, 2}};
    mesh->triangles = {0, 2, 1, 0, 3, 2};
    auto* collider = car->AddComponent<MeshCollider>();
    // The first call sets up the collider's arrays. The refreshes below keep the same number of
    // vertices and triangles, so these arrays are large enough.
    collider->SetSharedMesh(mesh);
    RaycastHit hit;
    for (float depth : {0.25f, 0.5f}) {
        SCOPED_TRACE(depth);
        for (Vector3& v : mesh->vertices)
            v.y = -depth;
        // The count is taken right around the refresh, so allocations made by the dent or the ray
        // are left out.
        const long long before = test_support::AllocationCount();
        collider->SetSharedMesh(mesh);
        const long long made = test_support::AllocationCount() - before;
        // A negative count skips the allocation check; the ray checks below run either way.
        if (before >= 0) {
            EXPECT_EQ(made, 0);
        }
        ASSERT_TRUE(Physics::Raycast({1, 10, -19}, Vector3::down(), hit, 10.0f, 1));
        EXPECT_EQ(hit.collider, collider);
        // The car stands at y = 3, so the two rounds expect 2.75 and then 2.5.
        EXPECT_NEAR(hit.point.y, 3.0f - depth, 1e-3f);
    }
}

// Overlaps and all-hit sweeps on a layer with few objects test those objects directly: bodies joining, leaving and
// changing layer are seen at once, and a crowded layer (walked through the broadphase tree) answers alike.
TEST_F(QueryTest, QueriesOnAFewObjectLayerFollowBodiesJoiningLeavingAndChangingLayer) {
    constexpr int kCar = 8, kCrowd = 9;
    Rigidbody* first = DynamicBox("CarA", {0, 1, 60}, {2, 1, 4}, 1.0f, kCar);
    first->SetUseGravity(false);
    std::array<Collider*, 48> out{};
    std::array<RaycastHit, 48> hits;
    const Quaternion flat = Quaternion::identity();
    // The box covers x -3 to 9, enough for the car at 0 and the one that joins at 5.
    auto overlapCars = [&] { return Physics::OverlapBoxNonAlloc({3, 1, 60}, {6, 2, 3}, out, flat, 1 << kCar); };
    // Sweeps the same area from y = 10 downwards, so both kinds of query must count the same cars.
    auto sweepCars = [&] {
        return Physics::BoxCastNonAlloc({3, 10, 60}, {6, 0.5f, 3}, Vector3::down(), hits, flat, 20.0f, 1 << kCar);
    };
    ASSERT_EQ(overlapCars(), 1);
    EXPECT_EQ(out[0]->AttachedRigidbody(), first);
    ASSERT_EQ(sweepCars(), 1);

    Rigidbody* second = DynamicBox("CarB", {5, 1, 60}, {2, 1, 4}, 1.0f, kCar);
    second->SetUseGravity(false);
    // No frame has run since the second car was made; it must be found at once, after the first.
    ASSERT_EQ(overlapCars(), 2);
    EXPECT_EQ(out[1]->AttachedRigidbody(), second);
    ASSERT_EQ(sweepCars(), 2);

    first->gameObject()->SetLayer(0);
    ASSERT_EQ(overlapCars(), 1);
    // With the first car on another layer the second moves up to slot 0.
    EXPECT_EQ(out[0]->AttachedRigidbody(), second);
    EXPECT_EQ(sweepCars(), 1);

    // Turning off the collider alone must be enough, although the body stays enabled.
    second->GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_EQ(overlapCars(), 0);
    EXPECT_EQ(sweepCars(), 0);
    second->GetComponent<BoxCollider>()->SetEnabled(true);
    EXPECT_EQ(overlapCars(), 1);

    // Forty boxes on one layer, too many to list: the same answers through the tree.
    std::vector<BoxCollider*> crowd;
    // Boxes 1 wide stand 1.5 apart from x = -30 to 28.5, within the query's reach of 40 each way.
    // The result arrays hold 48, so all 40 fit.
    for (int i = 0; i < 40; ++i)
        crowd.push_back(StaticBox("Crowd", {-30.0f + 1.5f * static_cast<float>(i), 1, 80}, {1, 1, 1}, kCrowd));
    ASSERT_EQ(Physics::OverlapBoxNonAlloc({0, 1, 80}, {40, 1, 1}, out, flat, 1 << kCrowd), 40);
    // The order of creation must hold here too, even though the tree does not visit boxes in that
    // order by itself.
    for (int i = 0; i < 40; ++i)
        EXPECT_EQ(out[static_cast<std::size_t>(i)], crowd[static_cast<std::size_t>(i)]);
    EXPECT_EQ(Physics::BoxCastNonAlloc({0, 10, 80}, {40, 0.5f, 1}, Vector3::down(), hits, flat, 20.0f, 1 << kCrowd),
              40);
}
