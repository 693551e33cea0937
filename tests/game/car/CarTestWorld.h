/*
 * Builds the surroundings a car needs to be simulated in a test and hands out cars placed in them.
 * The constructor works in a fixed order: entity groups, settings and tables come first, then the
 * data system that is created on top of them, then the level row computed from that system, and
 * last the road. After that a test calls ShowCar, adds components to the returned car and advances
 * time with Run. Worlds in one process share a counter that keeps their names apart.
 */
#pragma once

// A headless world for car tests: the framework with its entity groups and event component, default settings,
// small tables, a fresh progress record, the project settings as the game loads them at start-up and a flat road
// along +z. Cars are shown from
// tests/fixtures/car (the shipped assets behind them).
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/car/CarEntity.h"
#include "game/car/RegisterCarComponents.h"
#include "game/core/Framework.h"
#include "game/core/GameLayer.h"
#include "game/core/entity/CustomEntityComponent.h"
#include "game/core/entity/EntityGroupName.h"
#include "game/core/systems/EntitySystem.h"
#include "game/core/systems/SystemEntry.h"
#include "game/core/utility/EntityUtility.h"
#include "game/core/utility/ResourceUtility.h"
#include "game/data/GameDataSystem.h"
#include "game/data/settings/AiSetting.h"
#include "game/data/settings/CarCommonPropertySetting.h"
#include "game/data/settings/CarSetting.h"
#include "game/data/settings/GameSetting.h"
#include "game/data/settings/SettingUtility.h"
#include "game/data/tables/BoostTable.h"
#include "game/data/tables/CarPartsTable.h"
#include "game/data/tables/CarTable.h"
#include "game/data/tables/LevelTable.h"
#include "game/data/tables/TableCodec.h"
#include "game/data/tables/WheelTable.h"
#include "game/startup/BuildPaths.h"
#include "game/startup/SystemUtility.h"
#include "platform/assets/AssetStore.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/GameEntry.h"
#include "platform/framework/ResourceComponent.h"
#include "platform/framework/SceneComponent.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RegisterPhysicsComponents.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/RegisterRenderComponents.h"
#include "support/GamePart.h"
#include "support/TestPaths.h"

namespace car_test {

namespace fs = std::filesystem;

// These ids tie the table rows together: the car row refers to the wheel and part rows by them,
// and ShowCar gives the car its row through kCarId.
inline constexpr int kCarId = 1;
inline constexpr int kWheelId = 1;
inline constexpr int kSecondWheelId = 2;
inline constexpr int kPartId = 11;

// Default settings as a freshly made asset holds them.
template <class T>
std::shared_ptr<T> DefaultSetting(const char* path) {
    // The empty JSON object supplies no values, so the fields stay at their defaults; the path is
    // merely passed along and no file is opened here.
    auto s = std::make_shared<T>();
    s->Deserialize(nlohmann::json::object(), path);
    return s;
}

struct CarTestWorld {
    // The counter is raised before use, so the first world is named "car-1" and the next "car-2".
    CarTestWorld() : part("car-" + std::to_string(++Worlds()), fs::path(test_support::FixturesDir()) / "car") {
        engine = &part.Engine();
        platform::Screen::SetResolution(1080, 1920);
        entities = part.Entities();
        // The groups have to exist before ShowCar, which shows its entity in the Car group.
        entities->AddEntityGroup(game::EntityGroupName::Car, 60.0f, 16, 60.0f, 0);
        entities->AddEntityGroup(game::EntityGroupName::Wheel, 60.0f, 64, 60.0f, 0);
        game::SystemBase::Create<game::EntitySystem>();

        // A setting is identified by its slot in this array. Slots 0 to 4 are filled and the
        // others stay null, so a test that needs another setting has to store an array with that
        // slot set, as the dust tests do with slot 8.
        std::vector<std::shared_ptr<platform::ScriptableObject>> settings(14);
        settings[0] = DefaultSetting<game::Setting::GameSetting>("Setting/GameSetting.asset");
        settings[1] = DefaultSetting<game::Setting::CarCommonPropertySetting>("Setting/CarCommonPropertySetting.asset");
        settings[2] = DefaultSetting<game::Setting::CarSetting>("Setting/PlayerCarSetting.asset");
        settings[3] = DefaultSetting<game::Setting::CarSetting>("Setting/AiCarSetting.asset");
        settings[4] = DefaultSetting<game::Setting::AiSetting>("Setting/AiSetting.asset");
        game::Utility::SettingUtility::Store(settings);

        using namespace game::Table;
        CarTable::Value car;
        car.Id = kCarId;
        car.AssetName = "TestCar";
        car.DefaultWheelId = kWheelId;
        car.AvailablePartsIdList = {kPartId};
        car.AvailableWheelIdList = {kWheelId, kSecondWheelId};
        // Rows are encoded and then parsed, so the test data enters through the table's own Parse.
        CarTable::Parse(EncodeTable<CarTable>({car}));
        WheelTable::Value wheel, second;
        wheel.Id = kWheelId;
        wheel.EntityName = "TestWheel";
        second.Id = kSecondWheelId;
        // Both wheels use the same entity and differ in their id and added levels, so a change of
        // wheel shows up in the numbers alone.
        second.EntityName = "TestWheel";
        second.AdditionEngineLevel = 3;
        second.AdditionBoostLevel = 1;
        WheelTable::Parse(EncodeTable<WheelTable>({wheel, second}));
        // From here to the end of the constructor this name hides the member part; the engine and
        // entities were taken from the member beforehand.
        CarPartsTable::Value part;
        part.Id = kPartId;
        part.AdditionEngineLevel = 2;
        part.AdditionBoostLevel = 1;
        CarPartsTable::Parse(EncodeTable<CarPartsTable>({part}));
        BoostTable::Value b0, b1;
        b0.Id = 0;
        b0.MaxSpeedInNitrogen = 40;
        b0.TorqueForceInNitrogen = 9000;
        b0.NitrogenDuration = 2;
        // Copying first keeps the torque of 9000 and the duration of 2 equal in both rows; just
        // the id and the top speed differ.
        b1 = b0;
        b1.Id = 1;
        b1.MaxSpeedInNitrogen = 45;
        BoostTable::Parse(EncodeTable<BoostTable>({b0, b1}));

        // Created once settings and the other tables are in place, and given one frame before its
        // levels are read below.
        data = game::SystemBase::Create<game::GameDataSystem>();
        engine->RunFrame();
        // The level's base line is the player's engine level: no bonus, no penalty.
        LevelTable::Value level;
        // This table comes last because its row is computed from the data system: the baseline
        // equals the player's own engine level, so their difference is zero.
        level.Id = data->Level();
        level.EngineLevelBaseLine = data->EngineOriginLevelInCurrentLevel();
        level.BoostLevelBaseLine = 0;
        LevelTable::Parse(EncodeTable<LevelTable>({level}));

        road = platform::GameObject::Create("Road");
        road->SetLayer(game::GameLayer::Road);
        // The box is 1 m thick and centred at -0.5, which puts the road's surface at y = 0. Along
        // z it reaches from 400 - 500 = -100 to 900.
        road->transform()->SetPosition({0.0f, -0.5f, 400.0f});
        road->AddComponent<platform::BoxCollider>()->SetSize({40.0f, 1.0f, 1000.0f});
    }

    // Makes the road long enough for a minute at top speed and more.
    void ExtendRoad(float length) {
        // Moving the centre with the length keeps the near end at z = -100: a length of 3000 gives
        // a centre of 1400 and a far end at 2900. Cars near the origin keep ground under them.
        road->transform()->SetPosition({0.0f, -0.5f, length * 0.5f - 100.0f});
        road->GetComponent<platform::BoxCollider>()->SetSize({40.0f, 1.0f, length});
    }

    static int& Worlds() {
        static int worlds = 0;
        return worlds;
    }

    // Shows the test car and waits for it.
    game::CarEntity* ShowCar(bool isPlayer = true, platform::Vector3 position = {0.0f, 0.75f, 0.0f}) {
        // The callback fills this in, at once or during one of up to five frames. It stays null if
        // nothing arrives in that time or the entity is not a CarEntity, so callers check the
        // result before use.
        game::CarEntity* car = nullptr;
        game::EntityUtility::ShowEntity("Car/TestCar", game::EntityGroupName::Car,
                                        [&](game::GameEntityLogic* e) { car = dynamic_cast<game::CarEntity*>(e); });
        for (int i = 0; i < 5 && !car; ++i)
            engine->RunFrame();
        if (!car) return nullptr;
        car->SetCarId(kCarId);
        car->SetIsPlayer(isPlayer);
        car->InitPositionAndRotation(position, platform::Quaternion::identity());
        return car;
    }

    void Run(int frames) {
        for (int i = 0; i < frames; ++i)
            engine->RunFrame();
    }

    // Declared first, so it is built before the other members and destroyed after them; engine and
    // entities point into what it provides and are not owned here.
    test_support::GamePart part;
    platform::Engine* engine = nullptr;
    game::CustomEntityComponent* entities = nullptr;
    std::shared_ptr<game::GameDataSystem> data;
    platform::GameObject* road = nullptr;
};

}  // namespace car_test
