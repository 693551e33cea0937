/*
 * Builds small scenes of boxes, joints and a test car, steps them through the Engine by whole
 * frames and compares positions, velocities and sleep state with values worked out by hand.
 * Setters and forces are called between frames, so the tests also pin down what takes effect at
 * once and what waits for the next physics step. The scene helpers are called without an engine
 * argument, so an Engine has to exist before the first box is made. Tolerances leave room for
 * stepped motion and contact, while exact comparisons mark results that must not drift at all.
 */
#include <gtest/gtest.h>

#include <cfloat>

#include "PhysicsScene.h"
#include "TestCar.h"
#include "platform/physics/HingeJoint.h"
#include "platform/runtime/Engine.h"

using namespace platform;
using namespace physics_test;

namespace {

class RigidbodyTest : public ::testing::Test {
protected:
    // Google Test builds a new fixture for each test, so no bodies carry over from one test to the
    // next.
    Engine engine;
};

}  // namespace

TEST_F(RigidbodyTest, DroppedBoxRestsOnTheGroundAndSleeps) {
    // Centre -0.5 and height 1 put the top of the ground at y = 0, so a 1 m box rests with its
    // centre at 0.5.
    StaticBox("Ground", {0, -0.5f, 0}, {20, 1, 20});
    Rigidbody* box = DynamicBox("Box", {0, 2, 0}, {1, 1, 1}, 5.0f);
    // The box falls 1.5 m in about 0.55 s, so at 1 s it has only just landed and must still be
    // awake; four seconds later it must be asleep.
    engine.RunFrames(Frames(1.0f));
    EXPECT_FALSE(box->IsSleeping());
    engine.RunFrames(Frames(4.0f));
    EXPECT_NEAR(box->transform()->Position().y, 0.5f, 0.01f);
    EXPECT_NEAR(box->transform()->Position().x, 0.0f, 1e-3f);
    EXPECT_LT(box->Velocity().Magnitude(), 0.01f);
    EXPECT_TRUE(box->IsSleeping());
}

TEST_F(RigidbodyTest, VelocityChangeBeforeADirectSetIsAppliedAfterIt) {
    Rigidbody* rb = DynamicBox("Box", {0, 10, 0}, {1, 1, 1});
    rb->SetUseGravity(false);
    engine.RunFrames(2);  // in the world, one step done
    // The change is queued for the next step, whereas the set below acts immediately. Were the
    // change applied at once, the set would wipe it out and z would end at 0 instead of 3.
    rb->AddForce({0, 0, 3}, ForceMode::VelocityChange);
    rb->SetVelocity({1, 0, 0});
    EXPECT_EQ(rb->Velocity(), Vector3(1, 0, 0));  // a set takes effect at once
    engine.RunFrames(2);
    EXPECT_NEAR(rb->Velocity().x, 1.0f, 1e-4f);
    EXPECT_NEAR(rb->Velocity().z, 3.0f, 1e-4f);
}

TEST_F(RigidbodyTest, ForceModesScaleByMassAsNamed) {
    struct Case {
        ForceMode mode;
        // The four rows give 0.1, 0.2, 5 and 10 m/s: only Force and Impulse divide by the mass,
        // and only Force and Acceleration multiply by the step time.
        float expectedDeltaV;  // for 10 units on a 2 kg body over one 0.02 s step
    } cases[] = {{ForceMode::Force, 10.0f / 2.0f * 0.02f},
                 {ForceMode::Acceleration, 10.0f * 0.02f},
                 {ForceMode::Impulse, 10.0f / 2.0f},
                 {ForceMode::VelocityChange, 10.0f}};
    for (const Case& c : cases) {
        Rigidbody* rb = DynamicBox("Box", {0, 10, 0}, {1, 1, 1}, 2.0f);
        rb->SetUseGravity(false);
        rb->SetAngularDrag(0.0f);
        // Gets the new body into the world before the force is added, so that the next step is the
        // one that applies it.
        engine.RunFrames(2);
        rb->AddForce({10, 0, 0}, c.mode);
        // Run until exactly one more step has happened.
        do
            engine.RunFrame();
        while (engine.Loop().FixedStepsThisFrame() == 0);
        EXPECT_NEAR(rb->Velocity().x, c.expectedDeltaV, 1e-4f) << static_cast<int>(c.mode);
        // Removed at once because the next case puts its box in the same place, and two
        // overlapping boxes would push each other apart.
        Object::DestroyImmediate(rb->gameObject());
    }
}

TEST_F(RigidbodyTest, KinematicMovePositionPushesADynamicBody) {
    StaticBox("Ground", {0, -0.5f, 0}, {40, 1, 40});
    // The facing sides start 1 m apart, at x = -1.5 and -0.5, so the pusher has to cross a gap
    // before it touches the crate.
    Rigidbody* pusher = DynamicBox("Pusher", {-2, 0.5f, 0}, {1, 1, 3});
    pusher->SetIsKinematic(true);
    Rigidbody* crate = DynamicBox("Crate", {0, 0.5f, 0}, {1, 1, 1});
    engine.RunFrames(Frames(0.5f));
    struct Mover : Behaviour {
        Rigidbody* rb = nullptr;
        // Each step asks for 0.04 m beyond the current position; at 50 steps a second that makes 2
        // m/s. The target is relative, so it has to be renewed in every fixed step.
        void FixedUpdate() override { rb->MovePosition(rb->Position() + Vector3(2.0f * 0.02f, 0, 0)); }
    };
    pusher->gameObject()->AddComponent<Mover>()->rb = pusher;
    engine.RunFrames(Frames(2.0f));
    // The pusher went about 4 m at 2 m/s; the crate is ahead of it, pushed along.
    EXPECT_NEAR(pusher->transform()->Position().x, 2.0f, 0.1f);
    // Two touching 1 m boxes have their centres 1 m apart; 0.9 allows for slight overlap in the
    // contact.
    EXPECT_GT(crate->transform()->Position().x, pusher->transform()->Position().x + 0.9f);
    EXPECT_GT(crate->transform()->Position().x, 2.5f);
}

TEST_F(RigidbodyTest, ABodyHeldKinematicFallsOnceItIsMadeDynamicAgain) {
    // As breakable and droppable course pieces are: kinematic in the world, then let go.
    Rigidbody* box = DynamicBox("Box", {0, 5, 0}, {1, 1, 1}, 5.0f);
    // While kinematic the body ignores gravity, so its height must hold to within 1e-5 over the
    // five frames.
    box->SetIsKinematic(true);
    engine.RunFrames(5);
    EXPECT_NEAR(box->transform()->Position().y, 5.0f, 1e-5f);
    box->SetIsKinematic(false);
    engine.RunFrames(Frames(0.5f));
    // Half a second of free fall covers 0.5 * 9.81 * 0.25 = 1.23 m and reaches about 4.9 m/s. The
    // 0.1 m margin covers the difference between stepped and exact motion.
    EXPECT_NEAR(box->transform()->Position().y, 5.0f - 0.5f * 9.81f * 0.25f, 0.1f);
    EXPECT_LT(box->Velocity().y, -4.0f);
}

TEST_F(RigidbodyTest, SleepZeroesVelocitiesAndPendingForces) {
    Rigidbody* rb = DynamicBox("Box", {0, 10, 0}, {1, 1, 1});
    rb->SetUseGravity(false);
    engine.RunFrames(2);
    rb->SetVelocity({5, 0, 0});
    rb->SetAngularVelocity({0, 3, 0});
    rb->AddForce({0, 100, 0}, ForceMode::Impulse);
    // Has to clear the two velocities and also the impulse still waiting for a step. A leftover
    // impulse would move the body in the ten frames below, where the position is compared exactly.
    rb->Sleep();
    EXPECT_TRUE(rb->IsSleeping());
    EXPECT_EQ(rb->Velocity(), Vector3::zero());
    EXPECT_EQ(rb->AngularVelocity(), Vector3::zero());
    Vector3 before = rb->transform()->Position();
    engine.RunFrames(10);
    EXPECT_EQ(rb->transform()->Position(), before);
    rb->WakeUp();
    EXPECT_FALSE(rb->IsSleeping());
}

TEST_F(RigidbodyTest, InactiveObjectsLeaveTheWorldAndComeBack) {
    StaticBox("Ground", {0, -0.5f, 0}, {20, 1, 20});
    Rigidbody* rb = DynamicBox("Box", {0, 3, 0}, {1, 1, 1});
    PhysicsWorld* world = PhysicsWorld::Current();
    // Only the box counts: the static ground is in the scene too, but has no part in BodyCount.
    EXPECT_EQ(world->BodyCount(), 1u);
    rb->gameObject()->SetActive(false);
    EXPECT_EQ(world->BodyCount(), 0u);
    // The ray ends at y = 3.1, below the box's top at 3.5 but far above the ground, so the box is
    // the only thing it can hit. No frame runs in between, so leaving and returning must both show
    // in queries at once.
    EXPECT_FALSE(Physics::Raycast({0, 10, 0}, Vector3::down(), 6.9f));
    engine.RunFrames(30);
    EXPECT_EQ(rb->transform()->Position().y, 3.0f);  // frozen while away
    rb->gameObject()->SetActive(true);
    EXPECT_TRUE(Physics::Raycast({0, 10, 0}, Vector3::down(), 6.9f));
    engine.RunFrames(30);
    EXPECT_LT(rb->transform()->Position().y, 3.0f);
    // A disabled collider leaves the world too.
    auto* box = rb->GetComponent<BoxCollider>();
    box->SetEnabled(false);
    // A 20 m ray reaches past the ground, so one hit is the ground alone and two are the ground
    // and the box.
    EXPECT_EQ(Physics::RaycastAll({0, 10, 0}, Vector3::down(), 20.0f).size(), 1u);
    box->SetEnabled(true);
    EXPECT_EQ(Physics::RaycastAll({0, 10, 0}, Vector3::down(), 20.0f).size(), 2u);
}

TEST_F(RigidbodyTest, TransformWritesReachThePhysicsBeforeTheNextQuery) {
    BoxCollider* wall = StaticBox("Wall", {0, 0, 5}, {4, 4, 0.2f});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::forward(), hit, 100.0f));
    EXPECT_NEAR(hit.distance, 4.9f, 1e-3f);
    // No frame is run between the write and the query, so the raycast itself has to pick up the
    // moved transform. The near face is half the 0.2 m thickness before the centre: 8 - 0.1 = 7.9.
    wall->transform()->SetPosition({0, 0, 8});
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::forward(), hit, 100.0f));
    EXPECT_NEAR(hit.distance, 7.9f, 1e-3f);
    // Scaling z by 10 makes the wall 2 m thick, which brings the near face to 8 - 1 = 7.
    wall->transform()->SetLocalScale({1, 1, 10});  // 2 m thick now
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::forward(), hit, 100.0f));
    EXPECT_NEAR(hit.distance, 7.0f, 1e-3f);
}

TEST_F(RigidbodyTest, ChildCollidersCompoundIntoTheBodyWithAnAutomaticCentreOfMass) {
    GameObject* root = GameObject::Create("Dumbbell");
    root->transform()->SetPosition({0, 10, 0});
    // Two equal boxes at x = -1 and 3 balance at their midpoint, x = 1. They exist before the
    // Rigidbody is added, so it has to collect colliders already present on its children.
    for (float x : {-1.0f, 3.0f}) {
        GameObject* end = GameObject::Create("End", root->transform());
        end->transform()->SetLocalPosition({x, 0, 0});
        end->AddComponent<BoxCollider>();
    }
    auto* rb = root->AddComponent<Rigidbody>();
    EXPECT_NEAR(rb->CenterOfMass().x, 1.0f, 1e-4f);
    EXPECT_NEAR(rb->WorldCenterOfMass().y, 10.0f, 1e-4f);
    // An explicit centre is in the object's local space and replaces the automatic one: 10 - 4 = 6
    // in world height.
    rb->SetCenterOfMass({0, -4, 0});
    EXPECT_NEAR(rb->WorldCenterOfMass().y, 6.0f, 1e-4f);
    EXPECT_NEAR(rb->Position().y, 10.0f, 1e-4f);  // the object stays where it was
    // Point velocity about the centre of mass.
    rb->SetUseGravity(false);
    rb->SetAngularVelocity({0, 0, 1});
    // The point is 1 m above the centre of mass at y = 6, and spin (0, 0, 1) crossed with (0, 1,
    // 0) gives (-1, 0, 0). Measured from the object's origin at y = 10 the result would be +3.
    Vector3 v = rb->GetPointVelocity({0, 7, 0});
    EXPECT_NEAR(v.x, -1.0f, 1e-4f);
}

TEST_F(RigidbodyTest, SameScenePlaysBitIdenticallyTwice) {
    // Each run owns its Engine and builds the scene in the same order, so both start from the same
    // state. The stack of boxes, the ramp, and the driven, resized and braked car bring contacts,
    // friction and wheels into the comparison.
    auto run = [](std::vector<float>& out) {
        Engine e;
        StaticBox("Ground", {0, -0.5f, 0}, {30, 1, 30});
        StaticBox("Ramp", {0, 0.3f, 3}, {4, 0.2f, 4})->transform()->SetRotation(Quaternion::Euler(-15, 0, 0));
        std::vector<Rigidbody*> boxes;
        for (int i = 0; i < 6; ++i) {
            Rigidbody* rb = DynamicBox("Box", {0.3f * i, 1.0f + 1.1f * i, 2.5f + 0.2f * i}, {1, 1, 1}, 1.0f + i);
            rb->AddTorque({0.0f, 1.0f * i, 0.5f}, ForceMode::Impulse);
            boxes.push_back(rb);
        }
        LoadGameLayers();
        StaticBox("Road", {0, -0.5f, 60}, {20, 1, 100}, 10);
        TestCar car = TestCar::Create("Car", {5, 1, 0});
        e.RunFrames(60);
        car.SetMotor(300.0f);
        e.RunFrames(120);
        car.SetWheelScale(1.3f);
        car.SetBrake(FLT_MAX);
        e.RunFrames(60);
        boxes.push_back(car.body);
        for (Rigidbody* rb : boxes) {
            Vector3 p = rb->transform()->Position();
            Quaternion q = rb->transform()->Rotation();
            // Seven floats for each of seven bodies make 49 values, later compared with exact
            // equality; a NaN would fail as well, since it never equals itself.
            out.insert(out.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w});
        }
    };
    std::vector<float> first, second;
    run(first);
    run(second);
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i)
        EXPECT_EQ(first[i], second[i]) << i;
}

TEST_F(RigidbodyTest, HingeHoldsABlockToItsPostWithinItsLimits) {
    // A door on a kinematic post: hinge along y at the post, limited to 0..90 degrees; pushed, it swings and stops.
    Rigidbody* post = DynamicBox("Post", {0, 1, 0}, {0.2f, 2, 0.2f});
    post->SetIsKinematic(true);
    Rigidbody* door = DynamicBox("Door", {0.6f, 1, 0}, {1, 2, 0.1f}, 10.0f);
    door->SetUseGravity(false);
    auto* hinge = door->gameObject()->AddComponent<HingeJoint>();
    hinge->SetConnectedBody(post);
    // In the door's own space this is its edge: 0.6 - 0.5 = 0.1, which is the post's face at half
    // its 0.2 m width.
    hinge->anchor = {-0.5f, 0, 0};
    hinge->axis = {0, 1, 0};
    hinge->useLimits = true;
    hinge->limits = {0.0f, 90.0f};
    engine.RunFrames(5);
    // Struck 0.9 m out from the hinge, so the impulse turns the door rather than just pulling at
    // the joint.
    door->AddForceAtPosition({0, 0, 200}, {1.0f, 1, 0}, ForceMode::Impulse);
    engine.RunFrames(Frames(2.0f));
    // Still anchored at the post, turned by at most the limit.
    Vector3 hingePoint = door->transform()->TransformPoint({-0.5f, 0, 0});
    EXPECT_NEAR(hingePoint.x, 0.1f, 0.05f);
    EXPECT_NEAR(hingePoint.z, 0.0f, 0.05f);
    // Two degrees of slack are allowed past the limit. Taking the absolute value leaves the
    // direction of the swing open, and the lower bound shows that the door did move.
    EXPECT_LE(std::fabs(hinge->Angle()), 92.0f);
    EXPECT_GT(std::fabs(hinge->Angle()), 10.0f);
    // Deactivating the post drops the joint; it is rebuilt when the post comes back.
    post->gameObject()->SetActive(false);
    engine.RunFrames(2);
    EXPECT_EQ(hinge->Angle(), 0.0f);
    post->gameObject()->SetActive(true);
    engine.RunFrames(2);
    // No expectation follows: the test passes if stepping a joint whose connected body is
    // destroyed gets through two frames.
    Object::DestroyImmediate(post->gameObject());
    engine.RunFrames(2);
}
