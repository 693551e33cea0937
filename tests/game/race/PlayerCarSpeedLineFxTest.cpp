// The race scene's speed lines follow the player's real car: none before the race starts, streaming once it is
// fast on small wheels, denser the faster it goes.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "game/car/CarDriving.h"
#include "game/car/CarTestWorld.h"
#include "game/car/cameras/PlayerCarSpeedLineFxHandler.h"
#include "game/car/driving/CarSpeedLimiter.h"
#include "game/race/GameUtility.h"
#include "platform/assets/ObjectTemplate.h"
#include "platform/particles/ParticleSystem.h"
#include "support/TestPaths.h"

using namespace game;

namespace {

// Loads the speed line prefab from the fixtures, puts it beside a car in a small test world and
// checks when the effect plays and how dense it is. The handler finds the car through
// GameUtility's current player car, and the effect needs that car's CarSpeedLimiter, which is
// there only once the race has started. The test therefore goes through no car, a waiting car, a
// fast car and a car without its limiter. The frames run between these steps are what let the
// handler notice each change.
TEST(PlayerCarSpeedLineFxTest, StreamWhileThePlayerIsFastOnSmallWheels) {
    car_test::CarTestWorld world;
    std::vector<platform::AssetRoot> roots = platform::AssetStore::Roots();
    // SetRoots takes the whole list, so the fixture folder is appended to a copy of the present
    // roots and the others stay usable.
    const std::filesystem::path fixtures = std::filesystem::path(test_support::FixturesDir()) / "race";
    roots.push_back({fixtures, fixtures / "Game"});
    platform::AssetStore::SetRoots(roots);
    auto prefab = std::dynamic_pointer_cast<platform::ObjectTemplate>(
        platform::AssetStore::Load("Assets/Game/Entity/SpeedLines.prefab"));
    ASSERT_NE(prefab, nullptr);
    platform::GameObject* rig = prefab->Instantiate();
    auto* handler = rig->GetComponent<PlayerCarSpeedLineFxHandler>();
    auto* left = rig->transform()->Find("Left")->GetComponent<platform::ParticleSystem>();
    ASSERT_NE(handler, nullptr);
    ASSERT_NE(left, nullptr);

    world.Run(2);  // no player car: nothing happens
    EXPECT_FALSE(handler->IsFxPlaying());

    CarEntity* car = world.ShowCar(true);
    ASSERT_NE(car, nullptr);
    GameUtility::SetCurrentPlayerCar(car);
    car_test::PlaceOnStart(car);
    world.Run(60);
    EXPECT_FALSE(handler->IsFxPlaying());  // no limiter before the start
    EXPECT_FALSE(left->isPlaying());

    car_test::StartRace(car);
    // Small wheels: the fastest.
    car_test::Finger finger(1);
    finger.Begin();
    world.Run(1);
    finger.MoveBy(-400.0f);
    world.Run(1);
    finger.End();
    auto* limiter = static_cast<CarSpeedLimiter*>(car->GetComponent(CarSpeedLimiter::UniqueId()));
    ASSERT_NE(limiter, nullptr);
    // Waits up to 1200 frames, 20 seconds of driving, and stops at the first frame in which the
    // effect plays.
    for (int i = 0; i < 20 * 60 && !handler->IsFxPlaying(); ++i)
        world.Run(1);
    ASSERT_TRUE(handler->IsFxPlaying()) << "speed " << limiter->CurrentSpeed();
    world.Run(5 * 60);
    ASSERT_TRUE(handler->IsFxPlaying());
    EXPECT_TRUE(left->isEmitting());
    const float speed = limiter->CurrentSpeed();
    ASSERT_GE(speed, 25.0f);
    // The rate is 50 at speed 25 and grows by one for each further unit, rounded. At 31.6 it is 50
    // + 7 = 57. No frame runs between reading the speed and this check, so both belong to the same
    // moment.
    EXPECT_EQ(left->emission.rateOverTime, static_cast<float>(50 + platform::Mathf::RoundToInt(speed - 25.0f)));
    // Looking straight down the course, whatever the scene set.
    EXPECT_NEAR(platform::Vector3::Dot(left->transform()->Forward(), platform::Vector3::forward()), 1.0f, 1e-4f);

    car->RemoveComponent(CarSpeedLimiter::UniqueId());
    world.Run(2);
    EXPECT_FALSE(handler->IsFxPlaying());
    EXPECT_FALSE(left->isEmitting());
    // The current player car is shared beyond this test, so it is cleared before the test world
    // goes.
    GameUtility::SetCurrentPlayerCar(nullptr);
}

}  // namespace
