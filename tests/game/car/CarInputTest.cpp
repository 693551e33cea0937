/*
 * Feeds a car's wheel scale from touch events or from the computer driver, frame by frame, and
 * checks the scale and its change per frame. The player fixture attaches its input before each
 * test. The computer fixture only prepares the race road and two motionless cars; each test
 * attaches the input itself, because a behaviour point has to be added, or left out, beforehand.
 * After sending events or attaching an input, the tests run at least one frame before they read
 * results.
 */
#include <gtest/gtest.h>

#include <memory>

#include "CarDriving.h"
#include "CarTestWorld.h"
#include "game/car/input/CarAiBehaviourManuallySwitch.h"
#include "game/car/input/CarAiInput.h"
#include "game/core/events/OnUISimulatePointerDragEventArgs.h"
#include "game/race/GameUtility.h"
#include "game/race/RaceRoadSystem.h"

using namespace game;
using car_test::Finger;

namespace {

class CarPlayerInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        car = world.ShowCar();
        ASSERT_NE(car, nullptr);
        input = std::make_shared<CarPlayerInput>();
        car->AddComponent(input);
        world.Run(2);
    }

    // Declared first and so destroyed last, after the fixture has let go of its input.
    car_test::CarTestWorld world;
    CarEntity* car = nullptr;
    std::shared_ptr<CarPlayerInput> input;
};

TEST_F(CarPlayerInputTest, OnlyTheFirstFingerSteersUntilItLifts) {
    EXPECT_FLOAT_EQ(input->WheelScaleNormalized(), 0.5f);
    Finger first(1), second(2, {100.0f, 300.0f});
    first.Begin();
    world.Run(1);
    second.Begin();
    second.MoveBy(-50.0f);  // would shrink the wheels to nothing
    first.MoveBy(0.5f);     // 5 * (0.5 / 960) * 60 = 0.15625 of the scale
    world.Run(1);
    EXPECT_NEAR(input->WheelScaleNormalized(), 0.65625f, 1e-4f);
    EXPECT_NEAR(input->WheelScaleDelta(), 0.15625f, 1e-4f);
    world.Run(1);  // the finger rests: the value stays, the change is over
    EXPECT_NEAR(input->WheelScaleNormalized(), 0.65625f, 1e-4f);
    EXPECT_FLOAT_EQ(input->WheelScaleDelta(), 0.0f);

    first.End();
    // The second finger has been down all along, yet lifting the first does not hand it the
    // steering.
    second.MoveBy(-1.0f);
    world.Run(1);
    EXPECT_NEAR(input->WheelScaleNormalized(), 0.65625f, 1e-4f);  // the second finger was never taken
    // A new Begin, with no other finger steering, is what takes it.
    second.Begin();
    world.Run(1);
    second.MoveBy(-1.0f);
    world.Run(1);
    // By the same sum as above, 5 * (1 / 960) * 60 = 0.3125, so the scale ends at 0.34375.
    EXPECT_NEAR(input->WheelScaleNormalized(), 0.65625f - 0.3125f, 1e-4f);
}

TEST_F(CarPlayerInputTest, SimulatedDragSetsTheScaleWithoutAChangeAndAStillFrameChangesNothing) {
    Finger::Fire(OnUISimulatePointerDragEventArgs::Create(0.9f));
    world.Run(1);
    EXPECT_FLOAT_EQ(input->WheelScaleNormalized(), 0.9f);
    EXPECT_FLOAT_EQ(input->WheelScaleDelta(), 0.0f);

    Finger finger(3);
    finger.Begin();
    world.Run(1);
    finger.MoveBy(-1.0f);
    world.Run(1);
    const float scale = input->WheelScaleNormalized(), delta = input->WheelScaleDelta();
    // The drag took the scale from 0.9 to about 0.5875 with a change of -0.3125. An update with
    // zero time must keep both, not reset the change to 0 as a resting finger does in a normal
    // frame.
    input->OnEntityUpdate(0.0f, 0.0f);  // a frame without unscaled time
    EXPECT_FLOAT_EQ(input->WheelScaleNormalized(), scale);
    EXPECT_FLOAT_EQ(input->WheelScaleDelta(), delta);
}

class CarAiInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        road = SystemBase::Create<RaceRoadSystem>();
        player = world.ShowCar(true, {0.0f, 0.75f, 0.0f});
        ai = world.ShowCar(false, {3.0f, 0.75f, 0.0f});
        ASSERT_NE(ai, nullptr);
        // Standing still, so their distance along the course is exact.
        player->Rigidbody()->SetIsKinematic(true);
        ai->Rigidbody()->SetIsKinematic(true);
        GameUtility::SetCurrentPlayerCar(player);
    }
    // Runs before the fixture's members are destroyed, so the global player pointer is cleared
    // while the car's world still exists.
    void TearDown() override { GameUtility::SetCurrentPlayerCar(nullptr); }

    // The first three ranges are the scale targets for Professional, Clumsy and Moderation, in
    // that order. The fourth is the change duration, with both ends equal so that the drawn value
    // is exactly 0.5.
    void AddPoint() {
        road->AddAiBehaviourPoint(
            AiBehaviourPointWorld({0.9f, 0.95f}, {0.05f, 0.1f}, {0.45f, 0.55f}, {0.5f, 0.5f}, 1000.0f, -10.0f));
    }
    // Two frames: the first admits the component, the second gives it its first update. A
    // behaviour point the test wants must be added before this call.
    std::shared_ptr<CarAiInput> Attach(float prefer) {
        auto input = std::make_shared<CarAiInput>(prefer);
        ai->AddComponent(input);
        world.Run(2);
        return input;
    }

    car_test::CarTestWorld world;
    std::shared_ptr<RaceRoadSystem> road;
    CarEntity* player = nullptr;
    CarEntity* ai = nullptr;
};

TEST_F(CarAiInputTest, BehaviourTypeFollowsThePreferredDistanceAndTheManualSwitch) {
    AddPoint();
    struct Case {
        float prefer;
        AiBehaviourType type;
        float min, max;
    };
    // At or beyond the bounds the distance to the player does not count; between them it does (the AI stands
    // level with the player: wanting to be ahead means catching up).
    for (const Case& c :
         {Case{50.0f, AiBehaviourType::Professional, 0.9f, 0.95f}, Case{-50.0f, AiBehaviourType::Clumsy, 0.05f, 0.1f},
          Case{10.0f, AiBehaviourType::Professional, 0.9f, 0.95f}, Case{-10.0f, AiBehaviourType::Clumsy, 0.05f, 0.1f},
          Case{0.0f, AiBehaviourType::Moderation, 0.45f, 0.55f}}) {
        SCOPED_TRACE(c.prefer);
        auto input = Attach(c.prefer);
        EXPECT_EQ(input->CurrentBehaviourType(), c.type);
        EXPECT_GE(input->CurrentWheelScaleTarget(), c.min);
        EXPECT_LE(input->CurrentWheelScaleTarget(), c.max);
        EXPECT_FLOAT_EQ(input->CurrentWheelScaleChangeDuration(), 0.5f);
        EXPECT_GE(input->WheelTargetScaleChangeInterval(), 0.3f);
        EXPECT_LE(input->WheelTargetScaleChangeInterval(), 1.0f);
        // Removed under the base class's id, which the computer input shares, so the next case
        // starts without an input.
        ai->RemoveComponent(CarInputBase::UniqueId());
    }

    // The same preference of 50 gave Professional in the loop above; with the switch on the car it
    // must give Moderation instead.
    ai->AddComponent(std::make_shared<CarAiBehaviourManuallySwitch>());
    auto input = Attach(50.0f);
    EXPECT_EQ(input->CurrentBehaviourType(), AiBehaviourType::Moderation);
}

TEST_F(CarAiInputTest, ScaleMovesTowardsTheTargetAtTheDrawnSpeed) {
    AddPoint();
    auto input = std::make_shared<CarAiInput>(50.0f);
    ai->AddComponent(input);
    world.Run(1);  // admitted
    float previous = input->WheelScaleNormalized();
    ASSERT_FLOAT_EQ(previous, 0.5f);
    world.Run(1);
    // The whole range takes 0.5 s: one frame moves 1/30 towards the best range.
    EXPECT_NEAR(input->WheelScaleNormalized() - previous, 1.0f / 30.0f, 1e-4f);
    EXPECT_NEAR(input->WheelScaleDelta(), 1.0f / 30.0f, 1e-4f);
    // The farthest target, 0.95, is 0.45 from the start, about 14 frames at 1/30 each. Sixty
    // frames are enough to arrive and for the change to fall to 0.
    world.Run(60);
    EXPECT_NEAR(input->WheelScaleNormalized(), input->CurrentWheelScaleTarget(), 1e-5f);
    EXPECT_FLOAT_EQ(input->WheelScaleDelta(), 0.0f);
}

TEST_F(CarAiInputTest, WithoutABehaviourPointTargetsAreRedrawnAtRandomIntervals) {
    auto input = Attach(50.0f);
    EXPECT_FLOAT_EQ(input->CurrentWheelScaleTarget(), 0.5f);
    EXPECT_FLOAT_EQ(input->CurrentWheelScaleChangeDuration(), 0.2f);  // the default speed stays
    int changes = 0;
    float last = input->CurrentWheelScaleTarget();
    for (int i = 0; i < 10 * 60; ++i) {
        world.Run(1);
        if (input->CurrentWheelScaleTarget() != last) ++changes;
        last = input->CurrentWheelScaleTarget();
        ASSERT_GE(last, 0.0f);
        ASSERT_LE(last, 1.0f);
        ASSERT_GE(input->WheelTargetScaleChangeInterval(), 0.3f);
        ASSERT_LE(input->WheelTargetScaleChangeInterval(), 1.0f);
    }
    // The loop covers ten seconds: intervals of 1.0 s would give 10 redraws and intervals of 0.3 s
    // about 33, hence the two bounds.
    EXPECT_GE(changes, 10);  // about every 0.65 s
    EXPECT_LE(changes, 34);
    EXPECT_FLOAT_EQ(input->CurrentWheelScaleChangeDuration(), 0.2f);
}

TEST_F(CarAiInputTest, WithoutTheRaceRoadItIsASetupError) {
    // The road system is gone before the input is attached, and the frame in between lets the
    // removal take effect.
    road->RemoveSelf();
    world.Run(1);
    auto input = std::make_shared<CarAiInput>(0.0f);
    ai->AddComponent(input);
    // One frame only, to admit the input. Its first update is then called by hand, so the
    // exception reaches EXPECT_THROW.
    world.Run(1);
    EXPECT_THROW(input->OnEntityUpdate(0.02f, 0.02f), std::runtime_error);
}

}  // namespace
