/*
 * Drives a car through frames and physics steps and checks its speed, jumps, lane keeping and hold
 * on the start point. The fixture brings the car past the race start before a test body runs, so
 * those tests begin with the driving components attached and the start brake gone. Input goes in
 * as queued drag events, which take effect in a later frame; results are read from the rigidbody,
 * from the car's components, or from a probe that records the velocity at the end of a physics
 * step.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "CarDriving.h"
#include "CarTestWorld.h"
#include "game/car/wheels/CarWheels.h"
#include "game/core/events/OnCarJumpInnerEventArgs.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/wheel/WheelCollider.h"

using namespace game;
using car_test::Finger;

namespace {

class CarDrivingTest : public ::testing::Test {
protected:
    void SetUp() override {
        car = world.ShowCar();
        ASSERT_NE(car, nullptr);
        car_test::PlaceOnStart(car);
        world.Run(60);  // settles on its suspension under the start brake
        car_test::StartRace(car);
        // The fixture shares ownership of the probe, so tests can read its step count and velocity
        // directly.
        probe = std::make_shared<car_test::StepProbe>();
        car->AddComponent(probe);
        world.Run(2);
    }

    // Swipes quickly enough to reach one end of the scale in one frame, then lifts the finger.
    void SwipeTo(bool large) {
        // Drag events are queued, so each one gets a frame of its own to be delivered before the
        // next is fired.
        finger.Begin();
        world.Run(1);
        // A drag of 1 is about 0.31 of the scale, so 400 overshoots either end and the scale stops
        // at exactly 0 or 1.
        finger.MoveBy(large ? 400.0f : -400.0f);
        world.Run(1);
        finger.End();
        world.Run(1);
    }

    // One frame that runs at least one physics step.
    void RunStep() {
        // A frame may run no physics step at all, so frames are run until the probe has counted
        // one. The probe must be attached to the car, as nothing else ends the loop.
        const int before = probe->steps;
        while (probe->steps == before)
            world.Run(1);
    }

    float ForwardSpeed() const { return car->Rigidbody()->Velocity().z; }
    float TopSpeed() const {
        // With no speed updater on the car the result is -1, which fails the speed comparisons
        // instead of dereferencing null.
        return car->GetComponent(CarSpeedUpdater::UniqueId())
                   ? static_cast<CarSpeedUpdater*>(car->GetComponent(CarSpeedUpdater::UniqueId()))->CurrentMaxSpeed()
                   : -1.0f;
    }
    int Grounded() const {
        int n = 0;
        for (platform::WheelCollider* w : car->Wheels()->AllPhysicsWheels())
            n += w->IsGrounded() ? 1 : 0;
        return n;
    }
    float Scale() const {
        // Needs an input component on the car; PlaceOnStart adds one for a player car only.
        return static_cast<CarInputBase*>(car->GetComponent(CarInputBase::UniqueId()))->WheelScaleNormalized();
    }

    // Declared first and so destroyed last, after the probe reference and the finger.
    car_test::CarTestWorld world;
    CarEntity* car = nullptr;
    std::shared_ptr<car_test::StepProbe> probe;
    Finger finger{1};
};

TEST_F(CarDrivingTest, SmallWheelsReachThirtyMetresPerSecondWithinTwentySeconds) {
    SwipeTo(false);
    ASSERT_FLOAT_EQ(Scale(), 0.0f);
    int reachedAt = -1;
    for (int frame = 0; frame < 20 * 60 && reachedAt < 0; ++frame) {
        world.Run(1);
        // Both conditions matter: at speed 12 with a top speed of 12.5 the car keeps up with its
        // limit, but the limit is not yet 30.
        if (std::fabs(ForwardSpeed() - TopSpeed()) < 1.0f && std::fabs(TopSpeed() - 30.0f) < 1e-3f) reachedAt = frame;
    }
    EXPECT_GE(reachedAt, 0) << "speed " << ForwardSpeed() << " top " << TopSpeed();
    world.Run(120);
    EXPECT_NEAR(TopSpeed(), 30.0f, 1e-3f);
    EXPECT_NEAR(ForwardSpeed(), 30.0f, 1.0f);
}

TEST_F(CarDrivingTest, LargeWheelsSettleAtTwentyMetresPerSecond) {
    SwipeTo(true);
    ASSERT_FLOAT_EQ(Scale(), 1.0f);
    world.Run(20 * 60);
    EXPECT_NEAR(TopSpeed(), 20.0f, 1e-3f);
    EXPECT_NEAR(ForwardSpeed(), 20.0f, 1.0f);
}

TEST_F(CarDrivingTest, LimiterClampsForwardSpeedInTheNextStepAndLeavesVerticalSpeed) {
    world.Run(3 * 60);
    const float top = TopSpeed();
    car->Rigidbody()->SetVelocity({0.0f, 2.0f, top + 15.0f});
    RunStep();
    auto* limiter = static_cast<CarSpeedLimiter*>(car->GetComponent(CarSpeedLimiter::UniqueId()));
    EXPECT_NEAR(limiter->CurrentSpeed(), top + 15.0f, 0.5f);  // before the clamp
    // The top speed is read again because it may have moved during the step; the value saved above
    // belongs to the time before it.
    EXPECT_NEAR(probe->velocity.z, TopSpeed(), 0.05f);
    EXPECT_GT(probe->velocity.y, 1.5f);  // only what the step's own forces changed
    EXPECT_NEAR(limiter->CurrentVelocity().y, probe->velocity.y, 0.5f);
}

TEST_F(CarDrivingTest, QuickGrowthOnTheGroundJumpsInsideThePhysicsStepAndNotInTheAir) {
    world.Run(2 * 60);
    // The jump needs ground contact, so a wheel still in the air here would spoil the test.
    ASSERT_EQ(Grounded(), 4);
    int jumps = 0;
    bool inStep = false;
    float jumpSpeed = 0.0f;
    auto onJump = [&](void*, const platform::GameEventArgs& e) {
        ++jumps;
        inStep = platform::Time::InFixedStep();
        jumpSpeed = OnCarJumpInnerEventArgs::From(e)->JumpVelocity();
    };
    // Kept in a variable because unsubscribing at the end takes the same handler.
    const auto handler = platform::EventHandler::Of(onJump);
    car->SubscribeEntityInnerEvent(OnCarJumpInnerEventArgs::UniqueId(), handler);

    finger.Begin();
    world.Run(1);
    const float vyBefore = car->Rigidbody()->Velocity().y;
    finger.MoveBy(1.0f);  // about 0.31 of the scale in one frame
    // Detected in a frame update, applied in the next physics step.
    for (int i = 0; i < 5 && jumps == 0; ++i)
        world.Run(1);
    ASSERT_EQ(jumps, 1);
    EXPECT_TRUE(inStep);
    // The event may report more than 5, yet the body leaves the step at about 5, as checked below.
    EXPECT_GT(jumpSpeed, 5.0f);  // uncapped
    EXPECT_GT(probe->velocity.y, vyBefore + 3.0f);
    EXPECT_NEAR(probe->velocity.y, 5.0f, 0.2f);

    // Up in the air, the same growth does nothing.
    int frames = 0;
    while (Grounded() > 0 && frames++ < 60)
        world.Run(1);
    ASSERT_EQ(Grounded(), 0);
    const float vyAir = car->Rigidbody()->Velocity().y;
    // The finger is still down, so this continues the first drag and needs no new begin event.
    finger.MoveBy(0.5f);
    world.Run(4);
    EXPECT_EQ(jumps, 1);
    // Falling vertical speed shows that no push was applied, besides the unchanged jump count.
    EXPECT_LT(probe->velocity.y, vyAir);
    car->UnSubscribeEntityInnerEvent(OnCarJumpInnerEventArgs::UniqueId(), handler);
}

TEST_F(CarDrivingTest, StaysInItsLaneAndUprightOverTwoHundredMetres) {
    SwipeTo(false);
    const float x0 = car->CachedTransform()->Position().x;
    const float z0 = car->CachedTransform()->Position().z;
    float worstSideways = 0.0f, worstUp = 1.0f;
    // The frame limit ends the test for a car that gets stuck; the distance check after the loop
    // then fails.
    for (int frame = 0; frame < 30 * 60 && car->CachedTransform()->Position().z < z0 + 200.0f; ++frame) {
        world.Run(1);
        worstSideways = std::max(worstSideways, std::fabs(car->CachedTransform()->Position().x - x0));
        worstUp = std::min(worstUp, car->CachedTransform()->Up().y);
    }
    EXPECT_GE(car->CachedTransform()->Position().z, z0 + 200.0f);
    EXPECT_LT(worstSideways, 0.05f);
    EXPECT_GT(worstUp, 0.98f);
}

// Stands outside the fixture because SetUp starts the race, which removes the brake under test.
TEST(CarBrakeAtStartTest, HoldsTheCarOnItsStartPointWhileItSettles) {
    car_test::CarTestWorld world;
    // A start point away from the origin tells being held in place apart from being reset to zero.
    CarEntity* car = world.ShowCar(true, {2.0f, 0.9f, 5.0f});
    ASSERT_NE(car, nullptr);
    car_test::PlaceOnStart(car);
    world.Run(3 * 60);
    const platform::Vector3 p = car->CachedTransform()->Position();
    EXPECT_NEAR(p.x, 2.0f, 1e-3f);
    EXPECT_NEAR(p.z, 5.0f, 1e-3f);
    EXPECT_LT(p.y, 0.9f);  // it sank onto its springs
    EXPECT_GT(car->CachedTransform()->Up().y, 0.9999f);
    EXPECT_LT(std::fabs(car->Rigidbody()->Velocity().y), 0.1f);
    int grounded = 0;
    for (platform::WheelCollider* w : car->Wheels()->AllPhysicsWheels())
        grounded += w->IsGrounded() ? 1 : 0;
    EXPECT_EQ(grounded, 4);

    // A push does not roll it away: it is put back every step (its speed is its own business).
    car->Rigidbody()->SetVelocity({1.0f, 0.0f, 3.0f});
    // Rolling freely at 3 m/s for three seconds would carry the car about 9 m, far beyond the 0.1
    // allowed.
    world.Run(3 * 60);
    EXPECT_NEAR(car->CachedTransform()->Position().x, 2.0f, 0.1f);
    EXPECT_NEAR(car->CachedTransform()->Position().z, 5.0f, 0.1f);
}

}  // namespace
