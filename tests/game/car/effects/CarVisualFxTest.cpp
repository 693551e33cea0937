/*
 * Checks what the player sees on a shipped car: speed lines, the headlight and the suspension
 * shafts. The tests share ShowShippedCar, because these parts come with that car. They attach the
 * matching component and read the light, particle system or bone it controls. The speed line test
 * also replaces the settings, and does so before the car is shown.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../CarDriving.h"
#include "../CarTestWorld.h"
#include "game/car/effects/CarHeadLight.h"
#include "game/car/effects/CarSpeedLineFxHandler.h"
#include "game/car/input/CarInputBase.h"
#include "game/car/wheels/CarSuspensionAnimation.h"
#include "game/car/wheels/CarSuspensionBone.h"
#include "game/car/wheels/CarWheels.h"
#include "platform/engine/Transform.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Light.h"

namespace game {
namespace {

// Input dictated exactly; a test may change it between frames.
class SetInput final : public CarInputBase {
public:
    // Overwrites the wheel scale on every update, so a new value takes effect with the car's next
    // update.
    void OnEntityUpdate(float, float) override { wheelScaleNormalized = value; }
    float value = 0.5f;
};

// A shipped car with speed lines and a headlight, on the road.
CarEntity* ShowShippedCar(car_test::CarTestWorld& world) {
    // Waits up to five frames as CarTestWorld::ShowCar does and gives null if no CarEntity
    // arrives. It doesn't call SetIsPlayer, so the entity keeps whatever it starts with.
    CarEntity* car = nullptr;
    EntityUtility::ShowEntity("Car/Car_04", EntityGroupName::Car,
                              [&](GameEntityLogic* e) { car = dynamic_cast<CarEntity*>(e); });
    for (int i = 0; i < 5 && !car; ++i)
        world.Run(1);
    if (!car) return nullptr;
    car->SetCarId(car_test::kCarId);
    car->InitPositionAndRotation({0.0f, 1.0f, 0.0f}, platform::Quaternion::identity());
    return car;
}

TEST(CarVisualFxTest, LinesShowOnlyWhenFastOnSmallWheelsAndThickenWithSpeed) {
    car_test::CarTestWorld world;
    world.ExtendRoad(5000.0f);
    // The test car tops out near 20 m/s: a lower threshold and a steeper density than the shipped ones.
    std::vector<std::shared_ptr<platform::ScriptableObject>> settings(14);
    settings[0] = car_test::DefaultSetting<Setting::GameSetting>("Setting/GameSetting.asset");
    auto common = std::make_shared<Setting::CarCommonPropertySetting>();
    // These two values set the expected rate: at 17 m/s it is 50 + (17 - 15) * 2 = 54 particles
    // per second.
    common->Deserialize({{"speedLineFxShowMinSpeed", 15.0}, {"speedLineFxParticleCountIncreaseCoff", 2.0}},
                        "Setting/CarCommonPropertySetting.asset");
    settings[1] = common;
    settings[2] = car_test::DefaultSetting<Setting::CarSetting>("Setting/PlayerCarSetting.asset");
    settings[3] = car_test::DefaultSetting<Setting::CarSetting>("Setting/AiCarSetting.asset");
    settings[4] = car_test::DefaultSetting<Setting::AiSetting>("Setting/AiSetting.asset");
    Utility::SettingUtility::Store(settings);
    CarEntity* car = ShowShippedCar(world);
    ASSERT_NE(car, nullptr);
    ASSERT_FALSE(car->SpeedLineFxs().empty());
    auto input = std::make_shared<SetInput>();
    // Starting on big wheels lets the car get past the speed threshold while the lines must stay
    // off, so wheel size is tested apart from speed.
    input->value = 0.9f;
    car->AddComponent(input);
    car->AddComponent(std::make_shared<CarWheelSizeControl>());
    car_test::StartRace(car);
    auto lines = std::make_shared<CarSpeedLineFxHandler>();
    car->AddComponent(lines);
    auto* limiter = static_cast<CarSpeedLimiter*>(car->GetComponent(CarSpeedLimiter::UniqueId()));
    // Accelerates to 17, not just 15, so a small loss while the wheels shrink still leaves the car
    // above the threshold. After 600 frames the loop gives up and the assertion reports it.
    for (int i = 0; i < 600 && limiter->CurrentSpeed() < 17.0f; ++i)
        world.Run(1);
    ASSERT_GE(limiter->CurrentSpeed(), 15.0f) << "fast enough";
    EXPECT_FALSE(lines->IsFxPlaying()) << "big wheels: no lines";

    input->value = 0.1f;
    world.Run(30);
    // The speed is copied because the limiter is removed further down and its pointer must not be
    // read after that. The particle system is reached through the car, so it can still be checked.
    const float s = limiter->CurrentSpeed();
    ASSERT_GE(s, 15.0f);
    EXPECT_TRUE(lines->IsFxPlaying());
    const platform::ParticleSystem* fx = car->SpeedLineFxs().front();
    EXPECT_TRUE(fx->isEmitting());
    EXPECT_NEAR(fx->emission.rateOverTime, 50.0f + (s - 15.0f) * 2.0f, 1.0f) << "two more particles per m/s over 15";

    car->RemoveComponent(CarSpeedLimiter::UniqueId());
    world.Run(2);
    EXPECT_FALSE(lines->IsFxPlaying()) << "without the limiter the lines stop";
    EXPECT_FALSE(fx->isEmitting());
}

TEST(CarVisualFxTest, TheHeadlightShinesOnlyWhileItsComponentIsAttached) {
    car_test::CarTestWorld world;
    CarEntity* car = ShowShippedCar(world);
    ASSERT_NE(car, nullptr);
    ASSERT_NE(car->HeadLight(), nullptr);
    EXPECT_FALSE(car->HeadLight()->Enabled());
    // No frame runs between attaching, removing and the checks, so the light has to switch within
    // those calls themselves.
    car->AddComponent(std::make_shared<CarHeadLight>());
    EXPECT_TRUE(car->HeadLight()->Enabled());
    car->RemoveComponent(CarHeadLight::UniqueId());
    EXPECT_FALSE(car->HeadLight()->Enabled());
}

TEST(CarVisualFxTest, SuspensionShaftsLieAlongTheirAxleAsTheWheelsMove) {
    car_test::CarTestWorld world;
    CarEntity* car = ShowShippedCar(world);
    ASSERT_NE(car, nullptr);
    ASSERT_NE(car->SuspensionBone(), nullptr);
    car->AddComponent(std::make_shared<CarSuspensionAnimation>());
    world.Run(40);  // settled on its springs
    CarWheels* wheels = car->Wheels();
    // The two axles are taken in opposite directions, right minus left here and left minus right
    // in front. Swapping either would turn its dot product from 1 to -1 and fail the check.
    const platform::Vector3 rear =
        (wheels->RearRightWheelTrans()->Position() - wheels->RearLeftWheelTrans()->Position()).Normalized();
    const platform::Vector3 front =
        (wheels->FrontLeftWheelTrans()->Position() - wheels->FrontRightWheelTrans()->Position()).Normalized();
    const platform::Vector3 backUp = car->SuspensionBone()->BackShaft()->Rotation() * platform::Vector3::up();
    const platform::Vector3 frontUp = car->SuspensionBone()->FrontShaft()->Rotation() * platform::Vector3::up();
    // Both vectors have length 1, so their dot product is the cosine of the angle between them; a
    // tolerance of 0.001 allows about 2.6 degrees.
    EXPECT_NEAR(platform::Vector3::Dot(backUp, rear), 1.0f, 1e-3f) << "rear axle runs left to right";
    EXPECT_NEAR(platform::Vector3::Dot(frontUp, front), 1.0f, 1e-3f) << "front axle runs right to left";
}

}  // namespace
}  // namespace game
