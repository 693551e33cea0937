/*
 * Forces single cars into bad poses or spins and checks how the car's components respond: roll
 * limiting, righting after a roll-over, wheel body setup and recovery of a sunk front axle. A test
 * builds its own CarTestWorld first, since the car and the events go through the framework it sets
 * up. It then shows a car, sets pose and velocity on it, attaches the component under test and
 * runs frames before reading the state back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>

#include "CarDriving.h"
#include "CarTestWorld.h"
#include "game/core/entity/CarColliderInfo.h"
#include "game/core/events/OnCarCollisionEnterEventArgs.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Mathf.h"

using namespace game;

namespace {

TEST(CarStabilizerTest, RollPastTheLimitStopsEvenWithoutThePitchClamp) {
    car_test::CarTestWorld world;
    CarEntity* car = world.ShowCar(true, {0.0f, 40.0f, 0.0f});
    ASSERT_NE(car, nullptr);
    // Without gravity and 40 m above the road, a change in spin can be put down to the stabilizer.
    car->Rigidbody()->SetUseGravity(false);
    auto stabilizer = std::make_shared<CarStabilizer>();
    car->AddComponent(stabilizer);
    world.Run(2);
    stabilizer->SetStopPitchClamp(true);
    // The roll of 70 degrees and the spin of +2 about z share a sign, so the tilt would grow. The
    // spin of -2 set later turns the car back towards level and has to survive a frame nearly
    // whole.
    car->InitPositionAndRotation({0.0f, 40.0f, 0.0f}, platform::Quaternion::Euler(0.0f, 0.0f, 70.0f));
    car->Rigidbody()->SetAngularVelocity({0.0f, 0.0f, 2.0f});  // rolling further over
    world.Run(3);
    EXPECT_NEAR(car->Rigidbody()->AngularVelocity().z, 0.0f, 1e-3f);

    car->Rigidbody()->SetAngularVelocity({0.0f, 0.0f, -2.0f});  // rolling back is left alone
    world.Run(1);
    EXPECT_LT(car->Rigidbody()->AngularVelocity().z, -1.5f);
}

TEST(CarStabilizerTest, ACarOnItsRoofAtRestIsPutBackAfterASecondAndItsBodyReportsTheTouch) {
    car_test::CarTestWorld world;
    // Roll-over recovery looks for ground on the default layer.
    platform::GameObject* ground = platform::GameObject::Create("Ground");
    // The slab's top lies at -2.0 + 0.5 = -1.5, below the road's box, which reaches from -1 to 0.
    // Recovery is measured from that top: -1.0 with a tolerance of 0.6 accepts -1.6 to -0.4, so a
    // car set down half a metre above the road's surface would fail.
    ground->transform()->SetPosition({0.0f, -2.0f, 0.0f});
    ground->AddComponent<platform::BoxCollider>()->SetSize({40.0f, 1.0f, 40.0f});

    // A multiset keeps repeats, so one body touch can be told from two, and both wheels of an axle
    // are counted.
    std::multiset<CarColliderPartType> touches;
    auto onTouch = [&](void*, const platform::GameEventArgs& e) {
        touches.insert(OnCarCollisionEnterEventArgs::From(e)->CarColliderPartType());
    };
    const auto handler = platform::EventHandler::Of(onTouch);
    Framework::EventComponent()->Subscribe(OnCarCollisionEnterEventArgs::UniqueId(), handler);

    CarEntity* car = world.ShowCar(true, {0.0f, 1.2f, 0.0f});
    ASSERT_NE(car, nullptr);
    car->InitPositionAndRotation({0.0f, 1.2f, 0.0f}, platform::Quaternion::Euler(0.0f, 0.0f, 180.0f));
    car->AddComponent(std::make_shared<CarRollOverHandler>());
    world.Run(40);  // falls onto its roof and comes to rest
    EXPECT_LT(car->CachedTransform()->Up().y, -0.9f);
    EXPECT_EQ(touches.count(CarColliderPartType::Body), 1u);
    world.Run(80);
    EXPECT_GT(car->CachedTransform()->Up().y, 0.999f);
    EXPECT_NEAR(car->CachedTransform()->Position().y, -1.5f + 0.5f, 0.6f);

    // The wheels' own bodies report themselves as wheels.
    car->AddComponent(std::make_shared<CarWheelPhysicMove>());
    world.Run(60);
    EXPECT_GE(touches.count(CarColliderPartType::FrontWheel), 2u);
    EXPECT_GE(touches.count(CarColliderPartType::RearWheel), 2u);
    Framework::EventComponent()->Unsubscribe(OnCarCollisionEnterEventArgs::UniqueId(), handler);
}

TEST(CarStabilizerTest, ACarStillSlidingOnItsRoofIsLeftAlone) {
    car_test::CarTestWorld world;
    CarEntity* car = world.ShowCar(true, {0.0f, 1.2f, 0.0f});
    ASSERT_NE(car, nullptr);
    car->InitPositionAndRotation({0.0f, 1.2f, 0.0f}, platform::Quaternion::Euler(0.0f, 0.0f, 180.0f));
    car->AddComponent(std::make_shared<CarRollOverHandler>());
    world.Run(40);
    for (int i = 0; i < 120; ++i) {
        // Set again before each frame so that friction can't bring the car to rest, for longer
        // than the 80 frames that right the resting car above.
        car->Rigidbody()->SetVelocity({0.0f, 0.0f, 0.5f});
        world.Run(1);
    }
    EXPECT_LT(car->CachedTransform()->Up().y, -0.9f);
}

TEST(CarStabilizerTest, WheelBodiesMustBeFour) {
    car_test::CarTestWorld world;
    CarEntity* car = nullptr;
    EntityUtility::ShowEntity("Car/ThreeWheelBodies", EntityGroupName::Car,
                              [&](GameEntityLogic* e) { car = dynamic_cast<CarEntity*>(e); });
    world.Run(2);
    ASSERT_NE(car, nullptr);
    // Either call may throw; the failure line is reached only if neither does.
    try {
        car->AddComponent(std::make_shared<CarWheelPhysicMove>());
        world.Run(1);
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), car->Name() + "的轮胎碰撞体配置不正确");
    }
}

}  // namespace

namespace {

TEST(CarPenetratePreventTest, ASunkFrontAxleIsTurnedBackOverTheRoad) {
    car_test::CarTestWorld world;
    CarEntity* car = world.ShowCar(true, {0.0f, 5.0f, 0.0f});
    ASSERT_NE(car, nullptr);
    car->Rigidbody()->SetUseGravity(false);
    world.Run(2);
    // Nose down by about 21 degrees: the front anchors half a metre under the road's surface, the rear ones above.
    const float pitch = std::asin(1.0f / 2.8f) * platform::Mathf::Rad2Deg;
    car->InitPositionAndRotation({0.0f, 0.0f, 0.0f}, platform::Quaternion::Euler(pitch, 0.0f, 0.0f));
    car->Rigidbody()->SetVelocity({0.0f, -1.0f, 5.0f});
    auto guard = std::make_shared<CarPenetratePrevent>();
    auto probe = std::make_shared<car_test::StepProbe>();
    car->AddComponent(guard);
    car->AddComponent(probe);
    // Waits on the probe's step count rather than a fixed number of frames, so the pose is read
    // right after the frame that first raised it.
    while (probe->steps == 0)
        world.Run(1);
    const platform::Vector3 forward = car->CachedTransform()->Forward();
    // Nose down makes forward.y negative; the minus sign gives a positive pitch again, comparable
    // with the one set above.
    const float after = -std::asin(forward.y) * platform::Mathf::Rad2Deg;
    EXPECT_LT(after, pitch - 5.0f);  // levelled towards the road under the front axle
    EXPECT_GT(after, 0.0f);
}

}  // namespace
