// Landings as the car's components see them: the stable detector reports the touch-down while the car still
// comes down nearly as fast as it fell (the landing sound and dust puff grade a landing by that speed).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "CarDriving.h"
#include "CarTestWorld.h"

namespace {

TEST(CarLandingTest, TheStableDetectorSeesATouchDownBeforeTheSuspensionHasTakenMostOfTheFall) {
    for (float height : {2.0f, 5.0f, 10.0f}) {
        car_test::CarTestWorld world;
        game::CarEntity* car = world.ShowCar(true, {0.0f, height, 0.0f});
        ASSERT_NE(car, nullptr);
        auto detector = std::make_shared<game::CarStableDetector>();
        auto probe = std::make_shared<car_test::StepProbe>();
        car->AddComponent(detector);
        car->AddComponent(probe);
        world.Run(2);
        ASSERT_FALSE(detector->HaveWheelGrounded());
        float fastestFall = 0.0f;
        for (int frame = 0; frame < 240 && !detector->HaveWheelGrounded(); ++frame) {
            world.Run(1);
            fastestFall = std::min(fastestFall, probe->velocity.y);
        }
        ASSERT_TRUE(detector->HaveWheelGrounded()) << height;
        const float seen = car->Rigidbody()->Velocity().y;
        // Seen a step late, two suspension pushes had already taken about two thirds of it.
        EXPECT_LT(seen, 0.5f * fastestFall) << "dropped from " << height << " m, fell at " << fastestFall;
    }
}

}  // namespace
