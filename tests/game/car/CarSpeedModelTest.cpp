/*
 * Checks the numbers behind a car's driving: wheel size, top speed, engine torque and the loss of
 * drive when the front wheels leave the ground. A fixed input sets the wheel scale, frames are run
 * so values can settle, and the results are compared with sums worked out from base values. Small
 * wheels give the higher top speed, 30 against 20 for large ones, and levels, nitrogen, surfaces
 * and flight then shift it. Saved data and tables are changed before the car that depends on them
 * is shown.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "CarDriving.h"
#include "CarTestWorld.h"
#include "game/car/detectors/CarDeceleratorDetector.h"
#include "game/car/effects/CarNitrogenEffect.h"
#include "game/car/wheels/CarWheels.h"
#include "game/course/road/ICarDecelerator.h"
#include "game/race/GameUtility.h"
#include "platform/engine/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/wheel/WheelCollider.h"

using namespace game;

namespace {

// Input dictated exactly, as the swipe hint does.
class FixedInput final : public CarInputBase {
public:
    explicit FixedInput(float value) : value(value) {}
    // The base class attaches first, so whatever it does to the scale cannot undo the value set
    // here.
    void OnComponentAttach() override {
        CarInputBase::OnComponentAttach();
        wheelScaleNormalized = value;
    }
    float value;
};

TEST(CarWheelSizeTest, HalfScaleGivesTheMiddleValuesAndOutOfRangeInputIsClampedButKept) {
    car_test::CarTestWorld world;
    CarEntity* car = world.ShowCar();
    ASSERT_NE(car, nullptr);
    auto size = std::make_shared<CarWheelSizeControl>();
    car->AddComponent(std::make_shared<FixedInput>(0.5f));
    car->AddComponent(size);
    world.Run(10);
    EXPECT_FLOAT_EQ(size->CurrentWheelScale(), 0.9f);
    EXPECT_FLOAT_EQ(size->CurrentSuspensionDistanceScale(), 0.9f);
    EXPECT_FLOAT_EQ(size->CurrentSuspensionDampScale(), 1.25f);
    EXPECT_FLOAT_EQ(size->CurrentSpringMaxForceScale(), 1.0f);
    const CarWheels* wheels = car->Wheels();
    platform::WheelCollider* fl = wheels->FrontLeftPhysicsWheel();
    // Base values times the scales above: radius 0.4 x 0.9 = 0.36, width 0.25 x 0.9 = 0.225, bump
    // force 4000 x 1.25 = 5000.
    EXPECT_FLOAT_EQ(fl->radius, 0.4f * 0.9f);
    EXPECT_FLOAT_EQ(fl->width, 0.25f * 0.9f);
    EXPECT_FLOAT_EQ(fl->damper.bumpForce, 4000.0f * 1.25f);
    // Narrower wheels move inward by the width they lose.
    EXPECT_NEAR(fl->transform()->LocalPosition().x, -0.8f + 0.025f, 1e-5f);
    EXPECT_NEAR(wheels->FrontRightPhysicsWheel()->transform()->LocalPosition().x, 0.8f - 0.025f, 1e-5f);
    EXPECT_EQ(wheels->RearLeftWheelTrans()->LocalScale(), platform::Vector3(0.9f, 0.9f, 0.9f));

    // Inputs share the base class id, so the old one is removed before another takes its place.
    car->RemoveComponent(CarInputBase::UniqueId());
    car->AddComponent(std::make_shared<FixedInput>(1.7f));
    world.Run(10);
    // The raw 1.7 stays readable while the values made from it stop at the upper end: scale 1.4
    // and suspension distance 0.3 x 1.4 = 0.42.
    EXPECT_FLOAT_EQ(size->CurrentWheelScaleNormalize(), 1.7f);
    EXPECT_FLOAT_EQ(size->CurrentWheelScale(), 1.4f);
    EXPECT_FLOAT_EQ(fl->suspensionDistance, 0.3f * 1.4f);
}

// Holds just the world and no car, so that a test can change saved data or a table before showing
// one.
class CarLevelBonusTest : public ::testing::Test {
protected:
    car_test::CarTestWorld world;
};

TEST_F(CarLevelBonusTest, PartsAndTheFittedWheelRaiseThePlayersLevelsOnlyOnceAPartIsOwned) {
    world.data->SetCarEquippedWheelId(car_test::kCarId, car_test::kSecondWheelId);
    // Starts at -1 so that a 0 afterwards proves the call wrote it.
    int engine = -1, boost = -1;
    GameUtility::GetCarPartsAndWheelAdditionEngineAndBoostLevel(car_test::kCarId, engine, boost);
    EXPECT_EQ(engine, 0);  // no part bought yet: the wheel adds nothing either
    EXPECT_EQ(boost, 0);

    world.data->UnlockCarPart(car_test::kCarId, car_test::kPartId);
    GameUtility::GetCarPartsAndWheelAdditionEngineAndBoostLevel(car_test::kCarId, engine, boost);
    EXPECT_EQ(engine, 2 + 3);
    EXPECT_EQ(boost, 1 + 1);

    // Top speed and torque both see the five levels; the computer's car of the same id sees none.
    CarEntity* player = world.ShowCar();
    auto speed = std::make_shared<CarSpeedUpdater>();
    auto engineComponent = std::make_shared<CarEngine>();
    player->AddComponent(speed);
    player->AddComponent(engineComponent);
    // Five levels at 1.1 each add 5.5, giving 35.5 for small wheels and 25.5 for large ones. No
    // input is attached, and the current top speed starts at the small-wheel value.
    EXPECT_FLOAT_EQ(speed->MINScaleWheelMaxSpeed(), 30.0f + 1.1f * 5);
    EXPECT_FLOAT_EQ(speed->MAXScaleWheelMaxSpeed(), 20.0f + 1.1f * 5);
    EXPECT_FLOAT_EQ(speed->CurrentMaxSpeed(), 30.0f + 1.1f * 5);
    EXPECT_FLOAT_EQ(engineComponent->MINScaleWheelMaxTorqueForce(), 6000.0f + 1.1f * 5);

    // Placed 4 units to the side so the two cars do not stand in each other.
    CarEntity* ai = world.ShowCar(false, {4.0f, 0.75f, 0.0f});
    auto aiSpeed = std::make_shared<CarSpeedUpdater>();
    auto aiEngine = std::make_shared<CarEngine>();
    ai->AddComponent(aiSpeed);
    ai->AddComponent(aiEngine);
    EXPECT_FLOAT_EQ(aiSpeed->MINScaleWheelMaxSpeed(), 30.0f);
    EXPECT_FLOAT_EQ(aiEngine->MAXScaleWheelMaxTorqueForce(), 5000.0f);
}

TEST_F(CarLevelBonusTest, EngineLevelsFarBelowTheBaseLineCostAtMostTheDegradeLimit) {
    auto rows = Table::LevelTable::valueList;
    Table::LevelTable::Value level = *rows.front();
    // Puts the base line ten levels above the player's. Uncapped, that would cost 1.1 x 10 = 11;
    // the limit stops it at two levels, so 30 becomes 27.8. The table is replaced before the car
    // is shown.
    level.EngineLevelBaseLine = world.data->EngineOriginLevelInCurrentLevel() + 10;
    Table::LevelTable::Parse(Table::EncodeTable<Table::LevelTable>({level}));
    CarEntity* player = world.ShowCar();
    auto speed = std::make_shared<CarSpeedUpdater>();
    player->AddComponent(speed);
    EXPECT_FLOAT_EQ(speed->MINScaleWheelMaxSpeed(), 30.0f - 1.1f * 2);
}

// Keeps a car in the air for as long as a test likes: 30 up, with gravity off. Full input selects
// the large wheels, and the speed component is kept so tests can read it.
class CarTopSpeedTest : public ::testing::Test {
protected:
    void SetUp() override {
        car = world.ShowCar(true, {0.0f, 30.0f, 0.0f});  // high above the road
        ASSERT_NE(car, nullptr);
        car->Rigidbody()->SetUseGravity(false);
        car->AddComponent(std::make_shared<FixedInput>(1.0f));
        car->AddComponent(std::make_shared<CarStableDetector>());
        speed = std::make_shared<CarSpeedUpdater>();
        car->AddComponent(speed);
        world.Run(2);
    }
    car_test::CarTestWorld world;
    CarEntity* car = nullptr;
    std::shared_ptr<CarSpeedUpdater> speed;
};

TEST_F(CarTopSpeedTest, InTheAirTheTopSpeedFallsByHalfItselfPerSecondOnlyWhileMovingFast) {
    // At 4 the car is under the threshold of 5, so half a second in the air must leave the top
    // speed as it was.
    car->Rigidbody()->SetVelocity({0.0f, 0.0f, 4.0f});  // slower than 5: no fall
    const float held = speed->CurrentMaxSpeed();
    world.Run(30);
    EXPECT_FLOAT_EQ(speed->CurrentMaxSpeed(), held);

    car->Rigidbody()->SetVelocity({0.0f, 0.0f, 25.0f});
    const float before = speed->CurrentMaxSpeed();
    world.Run(1);
    // The fall is in proportion to the current value. From 20, one frame takes 20 x 0.5 / 60,
    // about 0.167.
    EXPECT_NEAR(speed->CurrentMaxSpeed(), before - before * 0.5f / 60.0f, 1e-3f);
}

TEST_F(CarTopSpeedTest, NitrogenReplacesTheTargetAndRisesTwiceAsFast) {
    car->AddComponent(std::make_shared<CarNitrogenEffect>());
    world.Run(2);
    const float before = speed->CurrentMaxSpeed();
    world.Run(1);
    // One frame's share of a rise of 10 per second.
    EXPECT_NEAR(speed->CurrentMaxSpeed() - before, 10.0f / 60.0f, 1e-3f);
    // Three seconds at that rate cover 30, enough even for a climb from 20 to 45.
    world.Run(3 * 60);
    // The saved nitrogen level, clamped to the last row of the boost table.
    const int row = std::min(world.data->BoostLevel(), 1);
    EXPECT_FLOAT_EQ(speed->CurrentMaxSpeed(), row == 0 ? 40.0f : 45.0f);
}

// A stretch of water or mud as the car sees it.
class TestSurface final : public platform::Behaviour, public ICarDecelerator {
public:
    // Costs 10 with the smallest wheels and nothing with the largest, so the half-scale input used
    // below loses 5 per surface.
    float MINWheelSizeMaxSpeedDecrease() const override { return 10.0f; }
    float MAXWheelSizeMaxSpeedDecrease() const override { return 0.0f; }
};

void AddSurface(int layer, platform::Vector3 at) {
    platform::GameObject* go = platform::GameObject::Create("Surface");
    go->SetLayer(layer);
    go->transform()->SetPosition(at);
    auto* box = go->AddComponent<platform::BoxCollider>();
    box->SetSize({6.0f, 2.0f, 10.0f});
    // A trigger, so the car stands inside the surface and is not pushed out of it.
    box->SetIsTrigger(true);
    go->AddComponent<TestSurface>();
}

TEST(CarDeceleratorTest, WaterAndMudUnderTheCarLowerItsTopSpeedByWheelSizeAndAddUp) {
    car_test::CarTestWorld world;
    CarEntity* car = world.ShowCar();
    ASSERT_NE(car, nullptr);
    car->AddComponent(std::make_shared<FixedInput>(0.5f));
    car->AddComponent(std::make_shared<CarStableDetector>());
    auto detector = std::make_shared<CarDeceleratorDetector>();
    auto speed = std::make_shared<CarSpeedUpdater>();
    car->AddComponent(detector);
    car->AddComponent(speed);
    // Four seconds let the top speed settle at 25, midway between 30 and 20, before a surface is
    // added.
    world.Run(4 * 60);
    EXPECT_NEAR(speed->CurrentMaxSpeed(), 25.0f, 1e-3f);
    EXPECT_TRUE(detector->CurrentDetectedCarDecelerator().empty());

    AddSurface(GameLayer::Water, {0.0f, 0.5f, 0.0f});
    world.Run(2 * 60);
    EXPECT_EQ(detector->CurrentDetectedCarDecelerator().size(), 1u);
    EXPECT_NEAR(speed->CurrentMaxSpeed(), 25.0f - 5.0f, 1e-3f);

    // The mud boxes are 10 long and shifted by just 1, so they overlap the water around the car
    // and three surfaces are in reach together.
    AddSurface(GameLayer::Mud, {0.0f, 0.5f, 1.0f});
    AddSurface(GameLayer::Mud, {0.0f, 0.5f, -1.0f});  // a third is not seen
    world.Run(2 * 60);
    EXPECT_EQ(detector->CurrentDetectedCarDecelerator().size(), 2u);
    // Two listed surfaces cost 5 each, leaving 15. Counting the third as well would leave 10.
    EXPECT_NEAR(speed->CurrentMaxSpeed(), 25.0f - 10.0f, 1e-3f);
}

TEST(CarStableDetectorTest, RearWheelsAloneLoseTheEngineAfterThreeTenthsOfASecond) {
    car_test::CarTestWorld world;
    CarEntity* car = world.ShowCar();
    ASSERT_NE(car, nullptr);
    car_test::PlaceOnStart(car);
    world.Run(60);
    car_test::StartRace(car);
    world.Run(30);
    auto* detector = static_cast<CarStableDetector*>(car->GetComponent(CarStableDetector::UniqueId()));
    ASSERT_TRUE(detector->IsStable());
    // Lift the front axle off the ground by shortening the front wheels' reach to nothing.
    for (platform::WheelCollider* wheel : car->Wheels()->FrontPhysicsWheels())
        wheel->gameObject()->SetActive(false);
    world.Run(14);  // 0.28 s (at most 14 steps)
    EXPECT_TRUE(detector->IsStable());
    // Makes 26 frames since the front wheels were switched off, about 0.43 seconds and so past the
    // limit of 0.3.
    world.Run(12);
    EXPECT_FALSE(detector->IsStable());
    EXPECT_EQ(detector->GroundedFrontWheelCount(), 0);
    // Rear wheels are still on the ground, so the car is unstable for want of front contact and
    // not because it is flying.
    EXPECT_GT(detector->GroundedRearWheelCount(), 0);
    // One more frame lets the engine act on the lost stability before the rear torque is read.
    world.Run(1);
    for (platform::WheelCollider* wheel : car->Wheels()->RearPhysicsWheels())
        EXPECT_FLOAT_EQ(wheel->motorTorque, 0.0f);
}

}  // namespace
