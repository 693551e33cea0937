/*
 * Checks the car and wheel prefabs in the source assets as content. Shipped reads the names from
 * the folder, so each prefab found there is tested without being listed in code. A car goes
 * through showing, placing on the start, settling and the race start in that order, then drives
 * with its wheels at both ends of the scale. Wheels are instantiated and searched for colliders.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "CarDriving.h"
#include "CarTestWorld.h"
#include "game/car/wheels/CarWheels.h"
#include "game/car/wheels/WheelEntity.h"
#include "game/startup/BuildPaths.h"
#include "platform/assets/ObjectTemplate.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/physics/Collider.h"
#include "platform/physics/wheel/WheelCollider.h"

using namespace game;

namespace {

std::vector<std::string> Shipped(const char* folder) {
    std::vector<std::string> names;
    for (const auto& e :
         std::filesystem::directory_iterator(std::filesystem::path(game::SourceAssetsDir()) / "Game" / "Entity" / folder))
        if (e.path().extension() == ".prefab") names.push_back(e.path().stem().string());
    // Directory iteration has no specified order; sorting keeps the order of the runs the same on
    // every machine.
    std::sort(names.begin(), names.end());
    return names;
}

// Every shipped car drives the lane at both ends of the scale, upright, with its references set.
TEST(CarContentTest, EveryShippedCarDrivesTheLaneAtBothEndsOfTheScale) {
    const auto cars = Shipped("Car");
    // Without the count an empty folder would pass, as the loop below would check nothing. Adding
    // a car prefab means raising it.
    ASSERT_EQ(cars.size(), 8u);
    for (const std::string& name : cars) {
        SCOPED_TRACE(name);
        car_test::CarTestWorld world;
        CarEntity* car = nullptr;
        // The cast leaves car null when the shown entity is of another type, so the assertion two
        // frames later covers that case too.
        EntityUtility::ShowEntity("Car/" + name, EntityGroupName::Car,
                                  [&](GameEntityLogic* e) { car = dynamic_cast<CarEntity*>(e); });
        world.Run(2);
        ASSERT_NE(car, nullptr);
        EXPECT_NE(car->SuspensionBone(), nullptr);
        EXPECT_NE(car->Driver(), nullptr);
        EXPECT_NE(car->HeadLight(), nullptr);
        EXPECT_EQ(car->NitrogenFxs().size(), 2u);
        EXPECT_FALSE(car->PartsConfigs().empty());
        EXPECT_EQ(car->Wheels()->AllWheelsRigidbodies().size(), 4u);
        car->SetCarId(car_test::kCarId);
        car->InitPositionAndRotation({0.0f, 0.8f, 0.0f}, platform::Quaternion::identity());
        car_test::PlaceOnStart(car);
        world.Run(60);
        car_test::StartRace(car);
        world.Run(2);

        car_test::Finger finger(1);
        // The lift is only queued here; the first frame of the next drive delivers it.
        auto swipe = [&](float dy) {
            finger.Begin();
            world.Run(1);
            finger.MoveBy(dy);
            world.Run(1);
            finger.End();
        };
        float worstUp = 1.0f, worstSideways = 0.0f;
        auto drive = [&](int frames) {
            for (int i = 0; i < frames; ++i) {
                world.Run(1);
                worstUp = std::min(worstUp, car->CachedTransform()->Up().y);
                worstSideways = std::max(worstSideways, std::fabs(car->CachedTransform()->Position().x));
            }
        };
        swipe(-400.0f);
        drive(20 * 60);
        EXPECT_NEAR(car->Rigidbody()->Velocity().z, 30.0f, 1.0f);
        swipe(400.0f);
        // The car is still at about 30 from the first drive, so this also proves that growing the
        // wheels slows it down.
        drive(12 * 60);
        EXPECT_NEAR(car->Rigidbody()->Velocity().z, 20.0f, 1.0f);
        // Up().y is the cosine of the tilt: 0.95 allows about 18 degrees, over both drives
        // together.
        EXPECT_GT(worstUp, 0.95f);
        EXPECT_LT(worstSideways, 0.05f);
    }
}

TEST(CarContentTest, WheelModelsCarryNoColliders) {
    car_test::CarTestWorld world;
    const auto wheels = Shipped("Wheel");
    ASSERT_EQ(wheels.size(), 12u);
    for (const std::string& name : wheels) {
        SCOPED_TRACE(name);
        auto t = std::dynamic_pointer_cast<platform::ObjectTemplate>(
            platform::AssetStore::Load("Assets/Game/Entity/Wheel/" + name + ".prefab"));
        ASSERT_NE(t, nullptr);
        platform::GameObject* go = t->Instantiate();
        EXPECT_NE(go->GetComponent<WheelEntity>(), nullptr);
        std::vector<platform::Collider*> colliders;
        go->GetComponentsInChildren<platform::Collider>(colliders, true);
        EXPECT_TRUE(colliders.empty());
    }
}

}  // namespace
