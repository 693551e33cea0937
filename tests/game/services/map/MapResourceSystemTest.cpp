/*
 * Tests how the map system picks a resource set for the current level, loads it over several
 * frames, dresses the shared materials with it and pools its effects. Most tests choose map names
 * and a level, create the system, run frames until the load task ends, and then look at materials,
 * effects and asset reference counts. The index rule and the set's default values are tested
 * without a game.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "GameServicesFixture.h"
#include "game/data/settings/MapSetting.h"
#include "game/services/map/MapResourceSystem.h"
#include "platform/render/Material.h"
#include "platform/tasks/Task.h"

namespace game {
namespace {

using Setting::MapResourceSet;

class MapResourceSystemTest : public test::GameServicesFixture {
protected:
    // The order matters: the names must be in the settings before the game data starts, and the
    // level must be set before the system is created. One frame is run, but the set is not loaded
    // yet; that takes a call to LoadMapResourcesAsync.
    std::shared_ptr<MapResourceSystem> Start(const std::vector<std::string>& names, int level) {
        UseMapNames(names);
        StartGameData().JumpToRaceLevel(level);
        auto system = SystemBase::Create<MapResourceSystem>();
        engine->RunFrame();
        return system;
    }
    // Runs frames until the task ends; rethrows its error.
    void Await(platform::Task<> task) {
        // A limit of 120 frames turns a task that hangs into a test failure instead of an endless
        // loop.
        for (int i = 0; i < 120 && !task.IsCompleted(); ++i)
            engine->RunFrame();
        ASSERT_TRUE(task.IsCompleted());
        task.GetResult();
    }
    static std::shared_ptr<platform::Material> Material(const std::string& name) {
        return std::dynamic_pointer_cast<platform::Material>(
            platform::AssetStore::Load("Assets/Game/Material/Environment/" + name + ".mat"));
    }
};

// The index is the block of five levels modulo the number of names. Level 16 is in block (16 - 1)
// / 5 = 3, and 3 modulo 3 is 0, so the names start again. Level 0 lies one block before the first
// and must give the last index, 2; plain integer division would round -1 / 5 to 0 and give 0.
TEST(MapResourceIndexTest, EachBlockOfFiveLevelsTakesTheNextNameAndWrapsAround) {
    struct Case {
        int level, index;
    };
    for (const Case& c : {Case{1, 0}, Case{5, 0}, Case{6, 1}, Case{10, 1}, Case{11, 2}, Case{15, 2}, Case{16, 0},
                          Case{31, 0}, Case{0, 2}})
        EXPECT_EQ(MapResourceSystem::MapResourceIndexOfLevel(c.level, 3), c.index) << c.level;
}

// The list is used as a divisor when the index is worked out, so an empty one has to be refused
// while the system is created. Afterwards no system may be registered, or later callers would get
// one that never finished starting.
TEST_F(MapResourceSystemTest, AnEmptyNameListIsAStartUpErrorNotADivisionByZero) {
    UseMapNames({});
    StartGameData();
    try {
        SystemBase::Create<MapResourceSystem>();
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("mapResourceNames is empty"), std::string::npos) << e.what();
    }
    EXPECT_EQ(MapResourceSystem::Get(), nullptr) << "nothing half-built stays registered";
}

TEST_F(MapResourceSystemTest, LoadsTheLevelsSetOnceAndDressesTheSharedMaterials) {
    auto road = Material("Road");  // held, as a scene's renderers hold them
    auto roadside = Material("Roadside");
    auto ownBump = std::make_shared<platform::Texture2D>(4, 4);
    // Set before the load, to see whether a config without a normal map overwrites it.
    roadside->SetTexture("_BumpMap", ownBump);
    // Level 7 is in block (7 - 1) / 5 = 1, which is Coast.
    auto system = Start({"Canyon", "Coast", "Snowfield", "Forest", "Metro"}, 7);
    EXPECT_EQ(system->CurrentMapName(), "");
    EXPECT_EQ(system->CurrentRaceName(), "");
    EXPECT_EQ(system->CurrentMapFlagSprite(), nullptr);

    Await(system->LoadMapResourcesAsync());
    EXPECT_EQ(system->CurrentResourceSetIndex(), 1);
    EXPECT_EQ(system->CurrentMapName(), "Coast");
    EXPECT_NE(system->CurrentMapFlagSprite(), nullptr);
    // Stops on null first; otherwise two null pointers would compare equal below and hide a
    // texture that failed to load.
    ASSERT_NE(road->GetTexture("_BaseMap"), nullptr);
    EXPECT_EQ(road->GetTexture("_BaseMap").get(),
              platform::Texture2D::Get("Assets/Game/Texture/Map/Coast/Road.png").get());
    EXPECT_EQ(roadside->GetTexture("_BumpMap"), ownBump) << "a config without a normal map leaves the material's";
    EXPECT_FLOAT_EQ(roadside->GetColor("_BaseColor").r, 0.95f);
    const MapResourceSet* coast = system->CurrentResourceSet();

    // Another level of the same block keeps the set without loading again.
    gameData->JumpToRaceLevel(10);
    // Level 10 still gives index 1, so the task is complete at once, with no frame run. The same
    // set pointer and a reference count of 1 show that no second reference was taken.
    auto again = system->LoadMapResourcesAsync();
    EXPECT_TRUE(again.IsCompleted());
    EXPECT_EQ(system->CurrentResourceSet(), coast);
    EXPECT_EQ(platform::AssetStore::RefCount("Assets/Game/Setting/MapResourceSets/Coast.asset"), 1);

    // The next block swaps sets: the old one is let go.
    gameData->JumpToRaceLevel(11);
    // Level 11 gives index 2. The count for Coast must drop to 0, since a reference kept at each
    // change of block would hold every visited map in memory.
    Await(system->LoadMapResourcesAsync());
    EXPECT_EQ(system->CurrentMapName(), "Snowfield");
    EXPECT_EQ(platform::AssetStore::RefCount("Assets/Game/Setting/MapResourceSets/Coast.asset"), 0);
    EXPECT_EQ(road->GetTexture("_BaseMap").get(),
              platform::Texture2D::Get("Assets/Game/Texture/Map/Snowfield/Road.png").get());

    system->RemoveSelf();
    // A frame is run after the removal before the count is checked, so the set need not be
    // released within RemoveSelf itself.
    engine->RunFrame();
    EXPECT_EQ(platform::AssetStore::RefCount("Assets/Game/Setting/MapResourceSets/Snowfield.asset"), 0);
}

// The index goes back to -1 after a failure. If it stayed at 0, the next call would take the set
// as already loaded and finish at once with nothing to show.
TEST_F(MapResourceSystemTest, AFailedLoadIsRetriedNextTimeInsteadOfReportingASetItNeverGot) {
    auto system = Start({"NoSuchMap"}, 1);
    EXPECT_THROW(Await(system->LoadMapResourcesAsync()), std::runtime_error);
    EXPECT_EQ(system->CurrentResourceSetIndex(), -1);
    auto retry = system->LoadMapResourcesAsync();
    EXPECT_FALSE(retry.IsCompleted()) << "tries again";
    EXPECT_THROW(Await(std::move(retry)), std::runtime_error);
}

// Deserialising an empty object must leave the built-in values, with no material configs and no
// effect prefab.
TEST(MapResourceSetTest, ASetWithoutFieldsHoldsTheDefaults) {
    MapResourceSet set;
    set.Deserialize(nlohmann::json::object(), "Setting/MapResourceSets/Test.asset");
    EXPECT_EQ(set.MapName(), "America");
    EXPECT_EQ(set.RaceName(), "KORVANE RACE");
    EXPECT_TRUE(set.MaterialConfigs().empty());
    EXPECT_EQ(set.WheelDustFxPrefab(), nullptr);
}

TEST_F(MapResourceSystemTest, EffectsArePooledFromTheLoadedSetAndDisposedOnRequest) {
    auto system = Start({"Forest"}, 1);
    EXPECT_EQ(system->GetTouchGroundFx(), nullptr) << "no set loaded: no effect, no failure";
    Await(system->LoadMapResourcesAsync());

    std::array<platform::ParticleSystem*, 4> wheels{};
    platform::ParticleSystem* nitrogen = nullptr;
    // Fills one dust effect per wheel and a single nitrogen effect; each wheel needs its own
    // instance because the effects play independently.
    system->GetDustFxs(wheels, nitrogen);
    for (auto* fx : wheels)
        ASSERT_NE(fx, nullptr);
    ASSERT_NE(nitrogen, nullptr);
    EXPECT_NE(wheels[0], wheels[1]);
    EXPECT_EQ(wheels[0]->gameObject()->scene(), platform::World::Current()->FirstScene());
    wheels[0]->Play();
    EXPECT_TRUE(wheels[0]->isEmitting());

    // Releasing puts the effects back into the pool, so the next request gets the same nitrogen
    // object again.
    system->ReleaseDustFxs(wheels, nitrogen);
    EXPECT_FALSE(wheels[0]->isPlaying()) << "stopped and cleared on release";
    std::array<platform::ParticleSystem*, 4> again{};
    platform::ParticleSystem* nitrogenAgain = nullptr;
    system->GetDustFxs(again, nitrogenAgain);
    EXPECT_EQ(nitrogenAgain, nitrogen) << "reused";

    platform::ParticleSystem* puff = system->GetTouchGroundFx();
    ASSERT_NE(puff, nullptr);
    // These references turn false once their object is destroyed, which a raw pointer cannot show.
    // One effect of each kind is still handed out when the pools are disposed.
    platform::ObjectRef<platform::ParticleSystem> puffRef(puff), wheelRef(again[0]);
    system->DisposeFxPools();
    // Runs a frame so that destruction put off to the end of the frame has happened before the
    // references are checked.
    engine->RunFrame();
    EXPECT_FALSE(puffRef) << "handed-out effects are destroyed too";
    EXPECT_FALSE(wheelRef);
    EXPECT_NE(system->GetTouchGroundFx(), puff) << "the pools make new effects afterwards";
}

// Loads each set directly from the asset store, without the map system, to check the shipped
// assets themselves: name, flag, three effect prefabs and four material configs.
TEST_F(MapResourceSystemTest, EveryNamedSetLoadsWithItsEffectsAndMaterials) {
    for (std::string name : {"Canyon", "Coast", "Snowfield", "Forest", "Metro"}) {
        auto set = std::dynamic_pointer_cast<MapResourceSet>(
            platform::AssetStore::Load("Assets/Game/Setting/MapResourceSets/" + name + ".asset"));
        ASSERT_NE(set, nullptr) << name;
        EXPECT_EQ(set->MapName(), name);
        EXPECT_NE(set->FlagSprite(), nullptr) << name;
        EXPECT_NE(set->TouchGroundFxPrefab(), nullptr) << name;
        EXPECT_NE(set->WheelDustFxPrefab(), nullptr) << name;
        EXPECT_NE(set->NitrogenFxPrefab(), nullptr) << name;
        EXPECT_EQ(set->MaterialConfigs().size(), 4u) << name;
        // Gives back the reference taken by Load, so that one set does not stay loaded while the
        // next is checked.
        platform::AssetStore::Unload(set.get());
    }
}

}  // namespace
}  // namespace game
