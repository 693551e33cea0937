// What a window would draw of a race, read from the render data the headless game keeps: the renderers the
// backend walks, their meshes and materials, the camera's mask and the sky of the map set.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/car/CarEntity.h"
#include "game/car/wheels/CarWheels.h"
#include "game/course/cameras/CameraManager.h"
#include "game/race/RaceCarSystem.h"
#include "game/race/start/RaceStartHandleSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RendererRegistry.h"
#include "support/GameSession.h"

using namespace game;

namespace {

constexpr int kLoadFrames = 3600;

// The start system's existence serves as the sign that loading is over, so the tests wait on it
// before they look at cars, camera or sky.
bool LevelReady() {
    return RaceStartHandleSystem::Get() != nullptr;
}

// Walks up from t itself, so a transform counts as under itself, and a null t gives false.
bool Under(const platform::Transform* t, const platform::Transform* root) {
    for (; t; t = t->Parent())
        if (t == root) return true;
    return false;
}

// Boots a session of its own for each call and returns the colour by value, since the session ends
// with the function.
platform::Color LevelSky(int level, const std::string& name) {
    const auto dir = test_support::FreshDataDir(name);
    // Level 1 needs no save, because an empty data directory already starts there.
    if (level > 1) {
        PersistenceData data;
        data.level = level;
        data.lastVipRewardCollectUnixTime = test_support::kEpoch - 3600;
        test_support::WriteSave(dir, data);
    }
    test_support::GameSession session(dir);
    EXPECT_TRUE(test_support::RunUntil(session.Host(), LevelReady, kLoadFrames));
    EXPECT_NE(platform::RenderSettings::skybox, nullptr);
    // A fatal ASSERT cannot be used in a function that returns a value, so the null case is
    // reported above and then left by hand.
    if (!platform::RenderSettings::skybox) return {};
    return platform::RenderSettings::skybox->GetColor("_BaseColor");
}

}  // namespace

TEST(RaceDrawingTest, Level1DrawsThePlayersCarItsWheelsAndTheRoadEachWithAMeshAndAMaterial) {
    test_support::GameSession session(test_support::FreshDataDir("race-drawing-1"));
    ASSERT_TRUE(test_support::RunUntil(session.Host(), LevelReady, kLoadFrames));
    CarEntity* player = RaceCarSystem::Get()->PlayerCarEntity();
    ASSERT_NE(player, nullptr);
    const platform::Camera* camera = CameraManager::Current()->Camera();

    std::set<std::string> carParts;
    int roadSlabs = 0;
    for (platform::Behaviour* b : platform::RendererRegistry::Enabled(platform::RenderKind::Mesh)) {
        // The registry hands out the base type. Asking it for the Mesh kind is what makes this
        // static cast valid.
        auto* renderer = static_cast<platform::MeshRenderer*>(b);
        platform::GameObject* go = renderer->gameObject();
        const auto* filter = renderer->GetComponent<platform::MeshFilter>();
        ASSERT_TRUE(filter && filter->sharedMesh) << go->Name() << " draws no mesh";
        EXPECT_FALSE(filter->sharedMesh->triangles.empty()) << go->Name();
        ASSERT_FALSE(renderer->sharedMaterials.empty()) << go->Name() << " has no material";
        EXPECT_NE(renderer->sharedMaterials[0], nullptr) << go->Name();
        // Bit n of the mask stands for layer n: for layer 3 a mask of 8 shifts down to 1 and
        // passes, while a mask of 4 gives 0 and fails.
        EXPECT_TRUE((camera->cullingMask >> go->Layer()) & 1) << go->Name() << " is on a layer the camera skips";
        if (Under(go->transform(), player->transform())) carParts.insert(go->Name());
        if (go->Tag() == "MainRoadGround") ++roadSlabs;
    }
    // The comparison is exact, so an extra drawn part fails as well as a missing one. Being a set,
    // it holds Tyre once however many wheels draw one, which is why the tyres are counted
    // separately below.
    EXPECT_EQ(carParts, (std::set<std::string>{"Body", "Torso", "Tyre", "Rim"}));
    EXPECT_GT(roadSlabs, 5);
    // Four wheels, each with its tyre drawn.
    int tyres = 0;
    for (const auto& visual : player->Wheels()->AllVisualWheelTransforms())
        for (platform::Behaviour* b : platform::RendererRegistry::Enabled(platform::RenderKind::Mesh))
            if (b->gameObject()->Name() == "Tyre" && Under(b->transform(), visual.Get())) ++tyres;
    EXPECT_EQ(tyres, 4);
}

// Levels 1 and 6 lie in different map sets (Canyon, Coast): each dresses the sky with its own colour.
TEST(RaceDrawingTest, TwoMapSetsGiveTwoSkies) {
    const platform::Color canyon = LevelSky(1, "race-drawing-sky-1");
    const platform::Color coast = LevelSky(6, "race-drawing-sky-6");
    EXPECT_NEAR(canyon.r, 0.93f, 1e-3f);
    EXPECT_NEAR(coast.b, 0.96f, 1e-3f);
    // Red and blue differences are summed, so the skies must differ clearly and not just by
    // rounding.
    EXPECT_GT(std::abs(canyon.r - coast.r) + std::abs(canyon.b - coast.b), 0.5f);
}
