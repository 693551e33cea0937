/*
 * Settles a player car that has the garage component attached, then disturbs it with a set
 * velocity or the upgrade effect and checks which motion is left.
 */
#include <gtest/gtest.h>

#include <memory>

#include "CarDriving.h"
#include "CarTestWorld.h"
#include "game/car/driving/CarFixPositionInGarage.h"
#include "game/car/effects/CarUpgradeEffect.h"
#include "platform/engine/Transform.h"
#include "platform/particles/ParticleSystem.h"

using namespace game;

namespace {

TEST(CarGarageTest, TheTurntableCarBouncesButDoesNotSlide) {
    car_test::CarTestWorld world;
    CarEntity* car = world.ShowCar(true, {1.0f, 0.9f, 2.0f});
    ASSERT_NE(car, nullptr);
    car->AddComponent(std::make_shared<CarFixPositionInGarage>());
    world.Run(60);
    // Pushed along all three axes, but only x and z are compared with the spawn point, within a
    // millimetre; height is left free.
    car->Rigidbody()->SetVelocity({3.0f, 2.0f, -3.0f});
    world.Run(30);
    EXPECT_NEAR(car->CachedTransform()->Position().x, 1.0f, 1e-3f);
    EXPECT_NEAR(car->CachedTransform()->Position().z, 2.0f, 1e-3f);
}

TEST(CarGarageTest, AnUpgradeFlaresTheNitrogenHopsTheCarAndEndsByItself) {
    car_test::CarTestWorld world;
    CarEntity* car = world.ShowCar(true, {0.0f, 0.9f, 0.0f});
    ASSERT_NE(car, nullptr);
    car->AddComponent(std::make_shared<CarFixPositionInGarage>());
    world.Run(90);
    auto effect = std::make_shared<CarUpgradeEffect>();
    car->AddComponent(effect);
    world.Run(1);
    effect->PlayEffect();
    world.Run(2);
    EXPECT_GT(car->Rigidbody()->Velocity().y, 0.5f);  // 1000..2000 N·s on a tonne
    platform::ParticleSystem* flame = car->NitrogenFxs().front();
    EXPECT_TRUE(flame->isEmitting());
    // Together with the two frames above this makes 72, or 1.2 s, in which the effect must stop
    // the flame and remove itself.
    world.Run(70);
    EXPECT_EQ(car->GetComponent(CarUpgradeEffect::UniqueId()), nullptr);
    EXPECT_FALSE(flame->isEmitting());
}

}  // namespace
