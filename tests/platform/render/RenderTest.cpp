/*
 * Checks the rendering side without comparing pixels: the order of camera callbacks and renderer
 * passes, the choice of main camera, the loading and sharing of materials and textures, mesh
 * bounds, and camera and GL matrices. The camera tests write callbacks, LateUpdate calls and
 * passes into one shared log, so a single comparison proves their order. The asset tests write
 * small files into a temporary folder and load them through AssetStore, then check the objects
 * built from them.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/assets/AssetError.h"
#include "platform/assets/AssetStore.h"
#include "platform/assets/ObjectTemplate.h"
#include "platform/engine/GameObject.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/GL.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderPipelineManager.h"
#include "platform/render/RendererFeature.h"
#include "platform/render/Texture2D.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/RegisterRenderComponents.h"
#include "platform/splines/SplinePath.h"
#include "platform/text3d/Text3D.h"
#include "platform/vcam/CameraBrain.h"

using namespace platform;

namespace {

// Writes to the same log as the camera callbacks, which places LateUpdate in the frame's order.
// The pointer is used unchecked, so it must be set before the first frame runs.
class LateLogger : public Behaviour {
public:
    std::vector<std::string>* log = nullptr;
    void LateUpdate() override { log->push_back("late"); }
};

class RenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The event lists are static and outlive a test, so they are emptied before the handlers
        // are added.
        RenderPipelineManager::ResetForTests();
        RenderPipelineManager::beginCameraRendering.Add([this](Camera* c) { log.push_back("begin " + c->Name()); });
        RenderPipelineManager::endCameraRendering.Add([this](Camera* c) { log.push_back("end " + c->Name()); });
    }
    // The handlers capture this fixture; left registered, they would write to a destroyed log when
    // a later test renders.
    void TearDown() override { RenderPipelineManager::ResetForTests(); }

    Camera* MakeCamera(const std::string& name, float depth, CameraRenderType type = CameraRenderType::Base) {
        auto* c = GameObject::Create(name)->AddComponent<Camera>();
        c->depth = depth;
        c->renderType = type;
        return c;
    }

    Engine engine;
    std::vector<std::string> log;
};

TEST_F(RenderTest, EveryEnabledCameraRendersAfterLateUpdateByDepthWithItsStack) {
    GameObject::Create("logger")->AddComponent<LateLogger>()->log = &log;
    Camera* game = MakeCamera("game", 1);
    Camera* ui = MakeCamera("ui", 5, CameraRenderType::Overlay);
    // Its depth would place it between the reflection and game cameras, so a wrongly drawn overlay
    // would show up in the middle of the log.
    MakeCamera("orphan overlay", 0, CameraRenderType::Overlay);  // on no stack: not drawn
    MakeCamera("reflection", -1);
    MakeCamera("off", 0)->SetEnabled(false);
    // An overlay is drawn through the stack of a base camera, directly after that camera.
    game->cameraStack.emplace_back(ui);

    engine.RunFrame();
    EXPECT_EQ(log, (std::vector<std::string>{"late", "begin reflection", "end reflection", "begin game", "end game",
                                             "begin ui", "end ui"}));

    log.clear();
    game->gameObject()->SetActive(false);
    // As an overlay it would no longer be drawn, since the camera holding it in its stack is
    // inactive. As a base camera it renders on its own, still after the reflection by depth.
    ui->renderType = CameraRenderType::Base;  // the UI alone, once the game camera is gone
    engine.RunFrame();
    EXPECT_EQ(log, (std::vector<std::string>{"late", "begin reflection", "end reflection", "begin ui", "end ui"}));
}

TEST_F(RenderTest, HandlersAddedOrRemovedDuringACallCountFromTheNextCall) {
    MakeCamera("a", 0);
    MakeCamera("b", 1);
    CameraRenderEvent::HandlerId self = 0;
    int calls = 0;
    // The id is known only once Add returns, so the handler captures it by reference and reads it
    // when called.
    self = RenderPipelineManager::beginCameraRendering.Add([&](Camera*) {
        ++calls;
        RenderPipelineManager::beginCameraRendering.Remove(self);
    });
    engine.RunFrame();
    engine.RunFrame();
    // Two cameras over two frames raise the event four times. The handler removes itself during
    // the call for camera a, so it already misses camera b in the same frame.
    EXPECT_EQ(calls, 1);
    // What remains is the logging handler that the fixture added; removing one handler must not
    // disturb the other.
    EXPECT_EQ(RenderPipelineManager::beginCameraRendering.Count(), 1u);
}

// Counts its creations and logs its passes, which shows both how often it is set up and where its
// passes fall between the callbacks.
class DepthFeature : public RendererFeature {
public:
    std::vector<std::string>* log = nullptr;
    int created = 0;
    void Create() override { ++created; }
    void AddRenderPasses(Camera& camera) override { log->push_back("pass " + camera.Name()); }
};

TEST_F(RenderTest, RendererFeaturesRunForTheCamerasOfTheirRendererBetweenTheCallbacks) {
    auto feature = std::make_shared<DepthFeature>();
    feature->log = &log;
    // Bound to renderer 1, which only the depth camera selects; the game camera keeps the default
    // index and must log no pass.
    RenderPipelineManager::SetRendererFeatures(1, {feature});
    MakeCamera("game", 0);
    MakeCamera("depth", -1)->rendererIndex = 1;
    engine.RunFrame();
    EXPECT_EQ(feature->created, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"begin depth", "pass depth", "end depth", "begin game", "end game"}));
}

TEST_F(RenderTest, MainCameraIsTheFirstEnabledTaggedOne) {
    Camera* a = MakeCamera("a", 0);
    Camera* b = MakeCamera("b", 0);
    EXPECT_EQ(Camera::main(), nullptr);
    // Tagged in the reverse order of creation on purpose: a must still win, so the order of
    // tagging does not decide.
    b->gameObject()->SetTag("MainCamera");
    a->gameObject()->SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), a);
    // A disabled camera keeps its tag but is passed over, and the next tagged one takes its place.
    a->SetEnabled(false);
    EXPECT_EQ(Camera::main(), b);
}

class RenderAssetTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name is part of the folder name, so tests running side by side in separate
        // processes do not overwrite each other's files.
        root = std::filesystem::temp_directory_path() /
               ("rollout-render-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(root / "Game" / "Shader");
        std::filesystem::create_directories(root / "Game" / "Entity");
        AssetStore::SetRoots({{root, root / "Game"}});
        // Tests reuse the same asset paths, so anything cached under them has to go before new
        // files are read.
        AssetStore::Clear();
        // Templates name their components by type string, so those types must be registered before
        // a prefab is loaded.
        RegisterRenderComponents();
        WritePng(root / "Game" / "Shader" / "road.png", 64, 32);
        Write("Shader/Road.mat", R"({"type": "Material", "fields": {"shader": "Game/Road", "color": [1, 0, 0],
            "textures": {"_BaseMap": "Assets/Game/Shader/road.png"}, "floats": {"_Glossiness": 0.25},
            "keywords": ["_DEFORM_ON"]}})");
        // Both children name the same material path, which lets a test tell sharing from copying.
        Write("Entity/Piece.prefab", R"({"name": "Piece", "components": [],
            "children": [
              {"name": "A", "components": [{"type": "MeshRenderer",
                 "fields": {"sharedMaterials": ["Assets/Game/Shader/Road.mat"]}}]},
              {"name": "B", "components": [{"type": "MeshRenderer",
                 "fields": {"sharedMaterials": ["Assets/Game/Shader/Road.mat"]}}]}]})");
    }
    void TearDown() override {
        // Cached assets are dropped before the files they came from are deleted.
        AssetStore::Clear();
        std::filesystem::remove_all(root);
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // next load. Only the Shader and Entity folders exist, and a stream does not create others.
    void Write(const std::string& path, const std::string& text) { std::ofstream(root / "Game" / path) << text; }
    // Writes just the beginning of a PNG, up to the header fields and without pixel data. That is
    // enough for a test of width and height, but such a file cannot be decoded into an image.
    static void WritePng(const std::filesystem::path& file, std::uint32_t w, std::uint32_t h) {
        std::vector<std::uint8_t> b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
        // PNG stores its sizes with the highest byte first, so 64 becomes 0, 0, 0, 64 whatever the
        // byte order of the machine.
        for (std::uint32_t v : {w, h})
            for (int s = 24; s >= 0; s -= 8)
                b.push_back(static_cast<std::uint8_t>(v >> s));
        b.insert(b.end(), {8, 6, 0, 0, 0});
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
    }

    Engine engine;
    std::filesystem::path root;
};

TEST_F(RenderAssetTest, OneSharedMaterialPerPathAndPerRendererCopiesOnRequest) {
    auto mat = std::dynamic_pointer_cast<Material>(AssetStore::Load("Assets/Game/Shader/Road.mat"));
    ASSERT_TRUE(mat);
    EXPECT_EQ(mat->Shader(), "Game/Road");
    // The file gives three colour values; the missing alpha is read as 1.
    EXPECT_EQ(mat->color(), Color(1, 0, 0, 1));
    EXPECT_FLOAT_EQ(mat->GetFloat("_Glossiness"), 0.25f);
    EXPECT_TRUE(mat->IsKeywordEnabled("_DEFORM_ON"));
    auto tex = mat->GetTexture("_BaseMap");
    ASSERT_TRUE(tex);
    EXPECT_EQ(tex->width, 64);
    EXPECT_EQ(tex->height, 32);
    // The pointers are compared, not the contents: the material and a direct request must share
    // one texture per path.
    EXPECT_EQ(tex, Texture2D::Get("Assets/Game/Shader/road.png"));

    auto prefab = std::dynamic_pointer_cast<ObjectTemplate>(AssetStore::Load("Assets/Game/Entity/Piece.prefab"));
    GameObject* piece = prefab->Instantiate();
    auto* a = piece->transform()->Find("A")->gameObject()->GetComponent<MeshRenderer>();
    auto* b = piece->transform()->Find("B")->gameObject()->GetComponent<MeshRenderer>();
    // The template's materials are the very object loaded above, which is why the colour change
    // below reaches both renderers.
    EXPECT_EQ(a->sharedMaterial(), mat);
    EXPECT_EQ(b->sharedMaterial(), mat);

    // Dressing the shared material shows on every renderer that names it...
    mat->SetColor("_BaseColor", Color(0, 1, 0, 1));
    EXPECT_EQ(b->sharedMaterial()->GetColor("_BaseColor"), Color(0, 1, 0, 1));
    // ...while a renderer's own copy is made once and leaves the asset alone.
    auto own = a->material();
    EXPECT_NE(own, mat);
    EXPECT_EQ(a->material(), own);
    own->SetFloat("_Glossiness", 1.0f);
    EXPECT_FLOAT_EQ(mat->GetFloat("_Glossiness"), 0.25f);
    EXPECT_EQ(b->sharedMaterial(), mat);
}

TEST_F(RenderAssetTest, TemplatesCarryCamerasEffectsPathsAndTheirReferences) {
    // The references are plain names: "UI#Camera" picks a component on a child, and "Target" a
    // child that comes later in the file. They can be resolved only once the whole tree exists.
    Write("Entity/Rig.prefab", R"({"name": "Rig", "components": [
        {"type": "Camera", "fields": {"depth": 2, "cullingMask": 1024, "cameraStack": ["UI#Camera"]}},
        {"type": "CameraBrain", "fields": {"defaultBlendTime": 0}}],
      "children": [
        {"name": "UI", "components": [{"type": "Camera", "fields": {"renderType": 1, "orthographic": true}}]},
        {"name": "Race", "components": [{"type": "VirtualCamera",
            "fields": {"priority": 10, "follow": "Target", "lookAt": "Target", "followOffset": [0, 3, -8]}}]},
        {"name": "Target", "transform": {"position": [0, 0, 50]}, "components": [
            {"type": "ParticleSystem", "fields": {"main": {"loop": false, "duration": 1, "playOnAwake": false},
               "emission": {"rateOverTime": 0, "bursts": [{"time": 0, "count": 7}]}}},
            {"type": "Text3D", "fields": {"text": "AI 1", "fontSize": 12}}]},
        {"name": "Path", "components": [{"type": "SplinePath", "fields": {"interpolation": 1,
            "knots": [{"position": [0, 0, 0]}, {"position": [0, 0, 6]}]}}]}]})");
    auto prefab = std::dynamic_pointer_cast<ObjectTemplate>(AssetStore::Load("Assets/Game/Entity/Rig.prefab"));
    GameObject* rig = prefab->Instantiate();
    auto* camera = rig->GetComponent<Camera>();
    ASSERT_EQ(camera->cameraStack.size(), 1u);
    // The stack must point at the camera of this instance, found here through its own hierarchy.
    EXPECT_EQ(camera->cameraStack[0].Get(), rig->transform()->Find("UI")->gameObject()->GetComponent<Camera>());
    EXPECT_EQ(camera->cullingMask, 1024);
    GameObject* target = rig->transform()->Find("Target")->gameObject();
    auto* fx = target->GetComponent<ParticleSystem>();
    EXPECT_FALSE(fx->main.loop);
    ASSERT_EQ(fx->emission.bursts.size(), 1u);
    EXPECT_EQ(target->GetComponent<Text3D>()->Text(), "AI 1");
    // Two knots 6 m apart on the z axis make a straight path, so its length is simply their
    // distance.
    EXPECT_NEAR(rig->transform()->Find("Path")->gameObject()->GetComponent<SplinePath>()->Length(), 6.0f, 1e-4f);

    engine.RunFrame();
    // Target at z = 50 plus the offset (0, 3, -8) gives (0, 3, 42). The blend time of 0 lets the
    // camera arrive in its first frame.
    EXPECT_EQ(camera->transform()->Position(), Vector3(0, 3, 42));
    // The system does not play on awake and has no steady emission, so the burst at time 0 is the
    // sole source and the count is exactly 7.
    fx->Play();
    engine.RunFrame();
    EXPECT_EQ(fx->particleCount(), 7);
}

TEST_F(RenderAssetTest, BadMaterialAndImageFilesNameTheirPath) {
    // One file has text where a colour belongs, the other is well formed but names a texture that
    // does not exist.
    Write("Shader/Bad.mat", R"({"type": "Material", "fields": {"colors": {"_X": "red"}}})");
    Write("Shader/Missing.mat", R"({"type": "Material", "fields": {"mainTexture": "Assets/Game/None.png"}})");
    Write("Shader/fake.png", "not an image at all, really");
    for (const char* path : {"Assets/Game/Shader/Bad.mat", "Assets/Game/Shader/Missing.mat"}) {
        try {
            AssetStore::Load(path);
            // Reached only if the load returns normally, which counts as a failure here.
            ADD_FAILURE() << path;
        } catch (const AssetError& e) {
            // The message must name the material being loaded, even where the file at fault is the
            // texture it refers to.
            EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
        }
    }
    EXPECT_THROW(Texture2D::Get("Assets/Game/Shader/fake.png"), AssetError);
}

TEST(MeshTest, RendererBoundsFollowTheMeshAndTheTransform) {
    Engine engine;
    GameObject* go = GameObject::Create("m");
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices = {{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}};
    // The winding sets the side the normal faces: (v2 - v0) x (v1 - v0) = (2, 0, 2) x (2, 0, 0) =
    // (0, 4, 0), so the quad faces up. Swapping two indices would turn it down.
    mesh->triangles = {0, 2, 1, 0, 3, 2};
    mesh->RecalculateBounds();
    mesh->RecalculateNormals();
    EXPECT_EQ(mesh->normals[0], Vector3(0, 1, 0));
    go->AddComponent<MeshFilter>()->sharedMesh = mesh;
    auto* r = go->AddComponent<MeshRenderer>();
    // Moved after the renderer was added, so the bounds have to use the transform as it is when
    // asked. In x that is 10 ± 1 * 2, from 8 to 12, and in z ± 1 * 3.
    go->transform()->SetPosition({10, 0, 0});
    go->transform()->SetLocalScale({2, 1, 3});
    Bounds b = r->bounds();
    EXPECT_EQ(b.min(), Vector3(8, 0, -3));
    EXPECT_EQ(b.max(), Vector3(12, 0, 3));
    // A filter's own copy is separate from the shared mesh.
    auto own = go->GetComponent<MeshFilter>()->mesh();
    EXPECT_NE(own, mesh);
    // Changing a vertex shows that the copy has its own vertex data and is not just another
    // pointer to the same arrays.
    own->vertices[0] = {-5, 0, -1};
    EXPECT_EQ(mesh->vertices[0], Vector3(-1, 0, -1));
}

}  // namespace

namespace {

TEST(CameraMatrixTest, ViewportPointsRoundTripAndTheObliquePlaneBecomesTheNearPlane) {
    Engine engine;
    auto* cam = GameObject::Create("cam")->AddComponent<Camera>();
    cam->SetAspect(0.5f);
    cam->transform()->SetPosition({0, 2, -10});
    // The point lies straight ahead of the camera: x and y are then 0.5, the middle of the view,
    // and z is the distance from the camera, 0 - (-10) = 10.
    const Vector3 ahead = cam->WorldToViewportPoint({0, 2, 0});
    EXPECT_NEAR(ahead.x, 0.5f, 1e-5f);
    EXPECT_NEAR(ahead.y, 0.5f, 1e-5f);
    EXPECT_NEAR(ahead.z, 10.0f, 1e-4f);
    EXPECT_GT(cam->WorldToViewportPoint({1, 2, 0}).x, 0.5f);  // +x is to the right
    for (bool ortho : {false, true}) {
        cam->orthographic = ortho;
        const Vector3 v{0.2f, 0.9f, 25.0f};
        // Going to world space and back must return the same point in both projections; z is a
        // distance in each, so 25 stays 25. Its tolerance is wider because the value is larger.
        const Vector3 back = cam->WorldToViewportPoint(cam->ViewportToWorldPoint(v));
        EXPECT_NEAR(back.x, v.x, 1e-3f);
        EXPECT_NEAR(back.y, v.y, 1e-3f);
        EXPECT_NEAR(back.z, v.z, 1e-2f);
    }
    cam->orthographic = false;

    // A mirror plane y = 0 in camera space: points on it land on the near plane (ndc z = -1).
    const Matrix4x4 view = cam->worldToCameraMatrix();
    // A direction takes only the rotation of the view matrix, while the point below also takes its
    // translation. With both in camera space, -Dot(n, p) is the plane's fourth term, which makes
    // points on the plane evaluate to 0.
    const Vector3 n = view.MultiplyVector({0, 1, 0}).Normalized();
    const Vector3 p = view.MultiplyPoint3x4({0, 0, 0});
    const Matrix4x4 oblique = cam->CalculateObliqueMatrix({n.x, n.y, n.z, -Vector3::Dot(n, p)});
    // The two points lie at different depths, so an ordinary near plane, which has one fixed
    // depth, could not give -1 for both.
    for (Vector3 w : {Vector3(0, 0, 5), Vector3(3, 0, 20)}) {
        const Vector3 c = view.MultiplyPoint3x4(w);
        const Vector4 clip = oblique * Vector4(c.x, c.y, c.z, 1.0f);
        EXPECT_NEAR(clip.z / clip.w, -1.0f, 1e-3f);
    }
}

}  // namespace

namespace {

TEST(GLTest, MatrixStackAndLocalToWorld) {
    Engine engine;
    // The GL matrices are static state, so the test starts by clearing what earlier code left.
    GL::ResetForTests();
    GL::LoadProjectionMatrix(Matrix4x4::Ortho(-1, 1, -1, 1, 0.01f, 100));
    GL::PushMatrix();
    // Replaces the projection while the stack holds the saved one; without the restore in
    // PopMatrix the final comparison would see the identity.
    GL::LoadProjectionMatrix(Matrix4x4::identity());
    GL::PopMatrix();
    GL::PopMatrix();  // unbalanced: harmless
    EXPECT_EQ(GL::Projection(), Matrix4x4::Ortho(-1, 1, -1, 1, 0.01f, 100));

    Transform* parent = GameObject::Create("p")->transform();
    Transform* child = GameObject::Create("c", parent)->transform();
    parent->SetPosition({1, 2, 3});
    parent->SetRotation(Quaternion::Euler(0, 90, 0));
    parent->SetLocalScale({2, 2, 2});
    child->SetLocalPosition({0, 0, 1});
    // The child's origin goes through scale, rotation and translation: (0, 0, 1) doubles to (0, 0,
    // 2), turns to (2, 0, 0) and lands at (3, 2, 3). Another order of these steps would give a
    // different point.
    const Vector3 w = LocalToWorldMatrix(*child).MultiplyPoint3x4(Vector3::zero());
    const Vector3 expected = child->Position();
    EXPECT_NEAR(w.x, expected.x, 1e-4f);
    EXPECT_NEAR(w.y, expected.y, 1e-4f);
    EXPECT_NEAR(w.z, expected.z, 1e-4f);
    const Matrix4x4 m = LocalToWorldMatrix(*child);
    // The matrix includes a scale of 2, so a mere transpose of the rotation part would not pass as
    // its inverse.
    const Matrix4x4 id = m * m.Inverse();
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            EXPECT_NEAR(id(i, j), i == j ? 1.0f : 0.0f, 1e-5f);
}

}  // namespace
