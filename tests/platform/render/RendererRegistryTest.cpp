#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/assets/AssetError.h"
#include "platform/assets/AssetStore.h"
#include "platform/engine/GameObject.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Light.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RendererRegistry.h"
#include "platform/render/Texture2D.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/RegisterRenderComponents.h"
#include "platform/text3d/Text3D.h"
#include "support/TestPaths.h"

using namespace platform;

namespace {

std::vector<std::string> Names(RenderKind kind) {
    std::vector<std::string> names;
    for (Behaviour* b : RendererRegistry::Enabled(kind))
        names.push_back(b->gameObject()->Name());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

// The backend walks the registry instead of the world: what is listed must be exactly what is enabled and alive,
// through every way a renderer stops being drawn (disable, deactivate a parent, destroy) and comes back.
TEST(RendererRegistryTest, ListsExactlyTheEnabledRenderersOfEachKind) {
    Engine engine;
    std::vector<MeshRenderer*> meshes;
    GameObject* parent = GameObject::Create("parent");
    for (const char* name : {"a", "b", "c", "d", "e"}) {
        GameObject* go =
            std::string(name) == "d" ? GameObject::Create(name, parent->transform()) : GameObject::Create(name);
        meshes.push_back(go->AddComponent<MeshRenderer>());
    }
    GameObject* smoke = GameObject::Create("smoke");
    smoke->AddComponent<ParticleSystem>();
    smoke->AddComponent<ParticleSystemRenderer>();
    GameObject::Create("score")->AddComponent<Text3D>();
    EXPECT_EQ(Names(RenderKind::Mesh), (std::vector<std::string>{"a", "b", "c", "d", "e"}));
    EXPECT_EQ(Names(RenderKind::Particles), (std::vector<std::string>{"smoke"}));
    EXPECT_EQ(Names(RenderKind::Text), (std::vector<std::string>{"score"}));

    meshes[1]->SetEnabled(false);  // from the middle: the last one moves into its place
    parent->SetActive(false);      // "d" goes with its parent
    Object::Destroy(meshes[0]->gameObject());
    engine.RunFrame();  // destruction at the end of the frame
    EXPECT_EQ(Names(RenderKind::Mesh), (std::vector<std::string>{"c", "e"}));

    meshes[1]->SetEnabled(true);
    parent->SetActive(true);
    meshes[4]->SetEnabled(false);
    EXPECT_EQ(Names(RenderKind::Mesh), (std::vector<std::string>{"b", "c", "d"}));
    Object::Destroy(parent);
    engine.RunFrame();
    EXPECT_EQ(Names(RenderKind::Mesh), (std::vector<std::string>{"b", "c"}));
}

TEST(RendererRegistryTest, LightsAreListedWhileEnabled) {
    Engine engine;
    Light* sun = GameObject::Create("sun")->AddComponent<Light>();
    Light* lamp = GameObject::Create("lamp")->AddComponent<Light>();
    EXPECT_EQ(Light::EnabledLights(), (std::vector<Light*>{sun, lamp}));
    sun->gameObject()->SetActive(false);
    EXPECT_EQ(Light::EnabledLights(), (std::vector<Light*>{lamp}));
    Object::Destroy(lamp->gameObject());
    engine.RunFrame();
    EXPECT_TRUE(Light::EnabledLights().empty());
}

class WindowAssetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto assets = std::filesystem::path(test_support::FixturesDir()).parent_path().parent_path() / "assets";
        AssetStore::SetRoots({{assets, assets / "Game"}});
        AssetStore::Clear();
        RegisterRenderComponents();
    }
    void TearDown() override { AssetStore::Clear(); }
    Engine engine;
};

// The generated meshes come out in the engine's axes: a box's faces wind clockwise seen from outside, so the
// normal of each triangle (from its winding, left-handed) agrees with its stored normal.
TEST_F(WindowAssetsTest, GltfMeshesLoadInTheEnginesAxesWithTheirWindingAndNormals) {
    auto cube = std::dynamic_pointer_cast<Mesh>(AssetStore::Load("Assets/Game/Mesh/Cube.gltf"));
    ASSERT_NE(cube, nullptr);
    EXPECT_EQ(cube->VertexCount(), 36);
    EXPECT_EQ(cube->triangles.size(), 36u);
    EXPECT_NEAR(cube->bounds.min().x, -0.5f, 1e-5f);
    EXPECT_NEAR(cube->bounds.max().y, 0.5f, 1e-5f);
    for (std::size_t t = 0; t < cube->triangles.size(); t += 3) {
        const Vector3 a = cube->vertices[static_cast<std::size_t>(cube->triangles[t])];
        const Vector3 b = cube->vertices[static_cast<std::size_t>(cube->triangles[t + 1])];
        const Vector3 c = cube->vertices[static_cast<std::size_t>(cube->triangles[t + 2])];
        const Vector3 n = cube->normals[static_cast<std::size_t>(cube->triangles[t])];
        const Vector3 outward = Vector3::Cross(b - a, c - a);
        EXPECT_GT(Vector3::Dot(outward, n), 0.0f) << "triangle " << t / 3;
        EXPECT_GT(Vector3::Dot(n, (a + b + c) / 3.0f), 0.0f) << "triangle " << t / 3 << " faces into the box";
    }
    // The car body is longer than wide, its nose (+z) where the game drives.
    auto body = std::dynamic_pointer_cast<Mesh>(AssetStore::Load("Assets/Game/Mesh/Car/Car_01.gltf"));
    ASSERT_NE(body, nullptr);
    EXPECT_GT(body->bounds.size().z, body->bounds.size().x);
    EXPECT_EQ(body->colors.size(), body->vertices.size());
}

TEST_F(WindowAssetsTest, ADamagedMeshNamesItsPath) {
    const auto dir = std::filesystem::temp_directory_path() / ("rollout-gltf-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "Game" / "Mesh");
    for (const auto& [name, text] : std::vector<std::pair<std::string, std::string>>{
             {"Broken.gltf",
              "{\"asset\": {\"version\": \"2.0\"}, \"meshes\": [{\"primitives\": "
              "[{\"attributes\": {\"POSITION\": 7}}]}]}"},
             {"NotJson.gltf", "not a mesh"}}) {
        std::ofstream(dir / "Game" / "Mesh" / name) << text;
        AssetStore::SetRoots({{dir, dir / "Game"}});
        try {
            AssetStore::Load("Assets/Game/Mesh/" + name);
            ADD_FAILURE() << name << " loaded";
        } catch (const AssetError& e) {
            EXPECT_NE(std::string(e.what()).find("Assets/Game/Mesh/" + name), std::string::npos) << e.what();
        }
    }
    std::filesystem::remove_all(dir);
}

// Pixels come from the file only when a backend asks; what the header said stays the size. (The first pixel of
// the generated Canyon road tile: assets-src/textures.)
TEST_F(WindowAssetsTest, TexturesDecodeTheirPixelsOnDemand) {
    auto road = Texture2D::Get("Assets/Game/Texture/Map/Canyon/Road.png");
    EXPECT_EQ(road->StorePath(), "Assets/Game/Texture/Map/Canyon/Road.png");
    const std::vector<std::uint8_t>& pixels = road->Pixels();
    ASSERT_EQ(pixels.size(), static_cast<std::size_t>(road->width * road->height * 4));
    EXPECT_EQ((std::vector<int>{pixels[0], pixels[1], pixels[2], pixels[3]}), (std::vector<int>{87, 79, 73, 255}));
    EXPECT_TRUE(Texture2D(4, 4).Pixels().empty()) << "a texture made in code has no file to read";
}
