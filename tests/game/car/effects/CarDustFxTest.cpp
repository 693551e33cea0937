/*
 * Checks where and when a car raises dust: a puff on a hard landing, trails from turning wheels,
 * and a single trail under nitrogen. DustWorld extends the car world by loading a map's resources
 * and tagging the road. The tests then drop or drive a car and read the particle systems that
 * CarDustFx exposes. The resources must be loaded before the component is attached.
 */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "../CarDriving.h"
#include "../CarTestWorld.h"
#include "game/car/effects/CarDustFx.h"
#include "game/car/effects/CarNitrogenEffect.h"
#include "game/data/settings/MapSetting.h"
#include "game/services/map/MapResourceSystem.h"
#include "platform/engine/Transform.h"
#include "platform/particles/ParticleSystem.h"

namespace game {
namespace {

// The car world with a map set's dust effects pooled and the road marked as main-road ground.
struct DustWorld : car_test::CarTestWorld {
    DustWorld() {
        // Store is handed the whole array, so slots 0 to 4 are filled again as in the base world
        // and the map setting goes into slot 8. This happens before the map system is created and
        // asked to load.
        std::vector<std::shared_ptr<platform::ScriptableObject>> settings(14);
        settings[0] = car_test::DefaultSetting<Setting::GameSetting>("Setting/GameSetting.asset");
        settings[1] =
            car_test::DefaultSetting<Setting::CarCommonPropertySetting>("Setting/CarCommonPropertySetting.asset");
        settings[2] = car_test::DefaultSetting<Setting::CarSetting>("Setting/PlayerCarSetting.asset");
        settings[3] = car_test::DefaultSetting<Setting::CarSetting>("Setting/AiCarSetting.asset");
        settings[4] = car_test::DefaultSetting<Setting::AiSetting>("Setting/AiSetting.asset");
        auto map = std::make_shared<Setting::MapSetting>();
        map->Deserialize(nlohmann::json{{"mapResourceNames", {"Coast"}}}, "Setting/MapSetting.asset");
        settings[8] = map;
        Utility::SettingUtility::Store(settings);
        maps = SystemBase::Create<MapResourceSystem>();
        platform::Task<> load = maps->LoadMapResourcesAsync();
        // Loading moves on as frames run, so up to 120 are run here, stopping as soon as the task
        // completes; its result is taken before the road is tagged.
        for (int i = 0; i < 120 && !load.IsCompleted(); ++i)
            Run(1);
        load.GetResult();
        road->SetTag(CarDustFx::MainRoadGroundTag);
    }
    // Lets go of the map system before the base world and its engine are destroyed.
    ~DustWorld() { maps.reset(); }

    std::shared_ptr<MapResourceSystem> maps;
};

TEST(CarDustFxTest, OneLandingPuffForAHardLandingNoneForASoftOneAndItGoesBackAfterThreeSeconds) {
    struct Case {
        float height;
        std::size_t puffs;
    };
    for (const Case& c : {Case{1.1f, 0}, Case{20.0f, 1}}) {
        DustWorld world;
        CarEntity* car = world.ShowCar(true, {0.0f, c.height, 0.0f});
        ASSERT_NE(car, nullptr);
        auto dust = std::make_shared<CarDustFx>();
        car->AddComponent(dust);
        // Keeps the peak over the whole drop, so a puff that has already gone back still counts,
        // and a result of 1 means there were never two at once.
        std::size_t most = 0;
        // Serves as a latch, not a counter: it goes from -1 to 0 at the first puff, so the
        // position is checked once, in the frame the puff appears.
        int framesAfterPuff = -1;
        for (int i = 0; i < 180; ++i) {
            world.Run(1);
            most = std::max(most, dust->PlayingTouchGroundFxInfos().size());
            if (framesAfterPuff < 0 && !dust->PlayingTouchGroundFxInfos().empty()) {
                framesAfterPuff = 0;
                const platform::ParticleSystem* fx = dust->PlayingTouchGroundFxInfos().front().fx;
                EXPECT_TRUE(fx->isPlaying());
                // The road's surface is at y = 0, so heights from 0.15 to 0.45 pass.
                EXPECT_NEAR(fx->transform()->Position().y, 0.3f, 0.15f) << "0.3 m above the ground contacts";
            }
        }
        EXPECT_EQ(most, c.puffs) << "dropped from " << c.height << " m";
        world.Run(120);
        EXPECT_TRUE(dust->PlayingTouchGroundFxInfos().empty()) << "returned to the pool within 3 s";
    }
}

TEST(CarDustFxTest, WheelsRaiseDustWhileDrivingAndANitrogenBoostTrailsDustAtTheirCentreInstead) {
    DustWorld world;
    // The car drives for several hundred frames here, so the road is lengthened to reach z = 2900.
    world.ExtendRoad(3000.0f);
    CarEntity* car = world.ShowCar();
    ASSERT_NE(car, nullptr);
    car_test::PlaceOnStart(car);
    world.Run(10);
    car_test::StartRace(car);
    auto dust = std::make_shared<CarDustFx>();
    car->AddComponent(dust);
    ASSERT_NE(dust->NitrogenDustFx(), nullptr);
    world.Run(5);
    for (const platform::ParticleSystem* fx : dust->WheelDustFx())
        ASSERT_NE(fx, nullptr);
    world.Run(120);
    int emitting = 0;
    for (const platform::ParticleSystem* fx : dust->WheelDustFx())
        emitting += fx->isEmitting() ? 1 : 0;
    EXPECT_EQ(emitting, 4) << "every grounded, turning wheel raises dust";
    EXPECT_FALSE(dust->NitrogenDustFx()->isEmitting());

    // Positions are copied in wheel order and compared by index after the car has driven on for 30
    // frames; an unchanged z shows that the effects no longer follow the wheels.
    std::vector<platform::Vector3> wheelDustAt;
    for (const platform::ParticleSystem* fx : dust->WheelDustFx())
        wheelDustAt.push_back(fx->transform()->Position());
    car->AddComponent(std::make_shared<CarNitrogenEffect>());
    world.Run(30);
    EXPECT_TRUE(dust->NitrogenDustFx()->isEmitting());
    const platform::Vector3 trail = dust->NitrogenDustFx()->transform()->Position();
    EXPECT_NEAR(trail.z, car->Rigidbody()->Position().z, 2.0f) << "the trail follows the wheels' centre";
    for (std::size_t i = 0; i < wheelDustAt.size(); ++i)
        EXPECT_FLOAT_EQ(dust->WheelDustFx()[i]->transform()->Position().z, wheelDustAt[i].z)
            << "wheel dusts are left alone under nitrogen";

    world.Run(150);  // the boost is over
    EXPECT_FALSE(dust->NitrogenDustFx()->isEmitting());
    car->RemoveComponent(CarDustFx::UniqueId());
    // The test's shared pointer keeps the component alive after its removal, so it can still be
    // asked.
    EXPECT_EQ(dust->NitrogenDustFx(), nullptr) << "everything went back to the pools";
}

}  // namespace
}  // namespace game
