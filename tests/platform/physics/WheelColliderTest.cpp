/*
 * Drives a four-wheel test car over a long flat road and checks suspension, drive, braking,
 * resizing of the wheels and what the ground cast accepts. The fixture makes road and car before
 * each test; the tests then set torques or sizes through the car, run frames and read back spring
 * lengths, ground hits and body speed. Expected heights follow from the road surface lying at y =
 * 0 and from the car's own set-up values.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "PhysicsScene.h"
#include "TestCar.h"
#include "platform/runtime/Engine.h"

using namespace platform;
using namespace physics_test;

namespace {

class WheelColliderTest : public ::testing::Test {
protected:
    // The layers are loaded before anything is placed on one. The road runs from z = -100 to 300,
    // enough for the 100 m drive and the stop after it.
    void SetUp() override {
        LoadGameLayers();
        road = StaticBox("Road", {0, -0.5f, 100}, {30, 1, 400}, 10);
        car = TestCar::Create("Car", {0, 1.0f, 0});
    }
    float Speed() const { return car.body->Velocity().Magnitude(); }
    Engine engine;
    BoxCollider* road = nullptr;
    TestCar car;
};

}  // namespace

TEST_F(WheelColliderTest, CarSettlesAtTheSpringsRestCompression) {
    engine.RunFrames(Frames(2.0f));
    // Stiffness is 20000 / 0.3 = 66667 N/m and each wheel carries 2452.5 N, so the spring gives
    // about 0.037 m and keeps a length near 0.263.
    float expected = car.setup.suspensionDistance - car.RestCompression();
    for (WheelCollider* w : car.wheels) {
        EXPECT_TRUE(w->IsGrounded());
        EXPECT_NEAR(w->spring.length, expected, 0.01f);
        WheelHit hit;
        ASSERT_TRUE(w->GetGroundHit(hit));
        EXPECT_EQ(hit.collider, road);
        EXPECT_NEAR(hit.point.y, 0.0f, 1e-3f);
    }
    EXPECT_LT(Speed(), 0.05f);
    // The visuals sit at the wheel centres, one radius above the road, and keep their scale.
    for (Transform* v : car.visuals) {
        EXPECT_NEAR(v->Position().y, car.setup.radius, 0.01f);
        // The wheel radius must not end up in the visual's scale; only its pose is written.
        EXPECT_EQ(v->LocalScale(), Vector3::one());
    }
    // Resting long enough, the body may sleep; the wheels keep reporting ground.
    engine.RunFrames(Frames(4.0f));
    EXPECT_LT(Speed(), 0.01f);
    EXPECT_EQ(car.GroundedCount(), 4);
}

TEST_F(WheelColliderTest, MotorTorqueDrivesStraightAndTheLargestBrakeStopsTheCar) {
    engine.RunFrames(Frames(1.0f));
    car.SetMotor(400.0f);
    float startZ = car.root->transform()->Position().z;
    int frames = 0;
    // The frame limit turns a car that fails to move into a failed assertion rather than an
    // endless loop. Without slip or losses, 4 * 400 / 0.4 = 4000 N gives 4 m/s², so 100 m takes
    // about 7 s.
    while (car.root->transform()->Position().z < startZ + 100.0f && frames < Frames(20.0f)) {
        engine.RunFrame();
        ++frames;
    }
    Vector3 p = car.root->transform()->Position();
    ASSERT_GE(p.z, startZ + 100.0f) << "did not cover 100 m";
    EXPECT_LT(std::fabs(p.x), 0.1f);
    EXPECT_GT(car.body->Velocity().z, 10.0f);
    EXPECT_GT(car.wheels[0]->Speed(), 10.0f);
    EXPECT_GT(car.wheels[0]->Rpm(), 0.0f);

    car.SetMotor(0.0f);
    // The largest finite float overflows to infinity in almost any product, so the position is
    // checked for being finite as well as the speed for being near zero.
    car.SetBrake(FLT_MAX);
    engine.RunFrames(Frames(4.0f));
    EXPECT_LT(Speed(), 0.1f);
    EXPECT_TRUE(car.body->transform()->Position().IsFinite());
    EXPECT_EQ(car.wheels[0]->Rpm(), 0.0f);
    // Two more seconds show that the car stays put under the brake instead of creeping or shaking.
    engine.RunFrames(Frames(2.0f));
    EXPECT_LT(Speed(), 0.1f);
}

TEST_F(WheelColliderTest, GrowingWheelsNeitherExplodeNorSinkThroughTheRoad) {
    car.SetWheelScale(0.4f);
    engine.RunFrames(Frames(1.5f));
    car.SetMotor(200.0f);
    engine.RunFrames(Frames(0.5f));
    // 0.4x to 1.4x over 0.2 s, set every fixed step like the game's size control.
    struct Grower : Behaviour {
        TestCar* car = nullptr;
        int step = 0;
        void FixedUpdate() override {
            // Steps 0 to 10 set eleven sizes, 0.4 to 1.4, taking the radius from 0.16 to 0.56 m;
            // after that the size stays.
            if (step > 10) return;
            car->SetWheelScale(0.4f + 0.1f * static_cast<float>(step));
            ++step;
        }
    };
    car.root->AddComponent<Grower>()->car = &car;
    float maxSpeed = 0.0f;
    float lowestAnchor = 1e9f;
    for (int i = 0; i < Frames(3.0f); ++i) {
        engine.RunFrame();
        Vector3 v = car.body->Velocity();
        // Checked before the maximum is taken, because std::max(maxSpeed, NaN) returns maxSpeed
        // and would hide a broken velocity.
        ASSERT_TRUE(v.IsFinite());
        ASSERT_TRUE(car.root->transform()->Position().IsFinite());
        maxSpeed = std::max(maxSpeed, v.Magnitude());
        for (WheelCollider* w : car.wheels)
            lowestAnchor = std::min(lowestAnchor, w->transform()->Position().y);
    }
    EXPECT_LT(maxSpeed, 50.0f);
    EXPECT_GT(lowestAnchor, 0.0f);  // no anchor ever went under the road surface
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_TRUE(car.wheels[i]->IsGrounded());
        // Uses the radius as it is now, 0.56 m after growing, so the visual must have followed the
        // new size.
        float bottom = car.visuals[i]->Position().y - car.wheels[i]->radius;
        EXPECT_GT(bottom, -0.02f);  // the wheel stands on the road, not in it
    }
}

TEST_F(WheelColliderTest, GroundCastIgnoresTriggersAndVolumeLayers) {
    // A water volume (trigger) and a finish-line box (layer 11) right under the car.
    BoxCollider* water = StaticBox("Water", {0, 0.3f, 0}, {6, 0.6f, 6}, 4);
    water->SetIsTrigger(true);
    // Unlike the water this box is solid, so its layer alone has to keep it out of the cast. Both
    // tops, at 0.6 and 0.4, lie above the road and would be hit first if they counted.
    StaticBox("FinishLine", {0, 0.2f, 0}, {6, 0.4f, 6}, 11);
    engine.RunFrames(Frames(2.0f));
    for (WheelCollider* w : car.wheels) {
        WheelHit hit;
        ASSERT_TRUE(w->GetGroundHit(hit));
        EXPECT_EQ(hit.collider, road);
    }
    // Airborne wheels hang at full travel.
    car.body->SetPosition({0, 5, 0});
    car.body->SetVelocity(Vector3::zero());
    // From 5 m up, travel plus radius reaches only 0.7 m down, so the next cast finds nothing.
    engine.RunFrames(2);
    EXPECT_FALSE(car.wheels[0]->IsGrounded());
    EXPECT_FLOAT_EQ(car.wheels[0]->spring.length, car.wheels[0]->spring.maxLength);
}
