// The GL renderer on small scenes in a real window (Mesa's software OpenGL under Xvfb will do; tests/window/run runs
// these there): what a frame shows, read back pixel by pixel. Without a display they are skipped.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Texture2D.h"
#include "platform/runtime/Engine.h"
#include "platform/text3d/Text3D.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UITestScene.h"
#include "platform/ui/events/UIRaycaster.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/RawImage.h"
#include "platform/window/GameWindow.h"
#include "platform/window/gl/GlRenderer.h"

using namespace platform;

namespace {

constexpr int kSize = 240;
constexpr int kUiLayer = 5;

struct Rgb {
    int r = 0, g = 0, b = 0;
    bool Near(Rgb o, int tolerance = 40) const {
        return std::abs(r - o.r) <= tolerance && std::abs(g - o.g) <= tolerance && std::abs(b - o.b) <= tolerance;
    }
};
const Rgb kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255};

class GlDrawingTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* display = std::getenv("DISPLAY");
        if (!display || !*display) GTEST_SKIP() << "no display";
        std::string error;
        GameWindow::Options options;
        options.width = kSize;
        options.height = kSize;
        options.sound = false;
        window = GameWindow::Open(options, error);
        if (!window) GTEST_SKIP() << error;
    }
    void TearDown() override { window.reset(); }

    // One frame as the game runs it: the loop's render phase between the window's frame start and end.
    void Frame() {
        window->BeginFrame();
        ui.engine.RunFrame();
        window->EndFrame();
        // ROLLOUT_GL_TEST_SHOTS=DIR keeps each test's frame as DIR/TEST.png to look at.
        if (const char* dir = std::getenv("ROLLOUT_GL_TEST_SHOTS"); dir && *dir) {
            std::string error;
            window->SaveScreenshot(
                std::string(dir) + "/" + ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".png", 1,
                error);
        }
        int w = 0, h = 0;
        window->Renderer().ReadBackBuffer(pixels, w, h);
        width = w;
    }
    // A pixel of the last frame, y from the bottom as the screen's points are.
    Rgb At(int x, int y) const {
        const std::size_t i =
            (static_cast<std::size_t>(kSize - 1 - y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) *
            4;
        return {pixels[i], pixels[i + 1], pixels[i + 2]};
    }

    // A camera at the origin looking along +z that clears to blue.
    Camera* MakeCamera(const std::string& name) {
        auto* camera = GameObject::Create(name)->AddComponent<Camera>();
        camera->clearFlags = CameraClearFlags::SolidColor;
        camera->backgroundColor = Color(0, 0, 1, 1);
        camera->cullingMask = ~(1 << kUiLayer);
        return camera;
    }
    // An unlit square of `size` facing the camera at `position`, in `color` whatever the light.
    GameObject* MakeSquare(Vector3 position, float size, Color color) {
        auto mesh = std::make_shared<Mesh>();
        const float h = size * 0.5f;
        mesh->vertices = {{-h, -h, 0}, {-h, h, 0}, {h, h, 0}, {h, -h, 0}};
        mesh->normals.assign(4, Vector3(0, 0, -1));
        mesh->triangles = {0, 1, 2, 2, 3, 0};
        mesh->RecalculateBounds();
        GameObject* go = GameObject::Create("Square");
        go->transform()->SetPosition(position);
        go->AddComponent<MeshFilter>()->sharedMesh = mesh;
        auto material = std::make_shared<Material>("Game/Lit");
        material->SetColor("_BaseColor", Color(0, 0, 0, 1));
        material->SetColor("_EmissionColor", color);
        go->AddComponent<MeshRenderer>()->sharedMaterials = {material};
        return go;
    }
    test::UIScene ui;  // the engine, and canvases and images by screen point
    std::unique_ptr<GameWindow> window;
    std::vector<std::uint8_t> pixels;
    int width = 0;
};

TEST_F(GlDrawingTest, WorldTextHidesBehindTheSceneEvenOnTheInterfacesLayer) {
    Camera* camera = MakeCamera("Main");
    // The interface's camera on the main camera's stack culls the texts' layer, as in a race.
    auto* overlay = GameObject::Create("UICamera")->AddComponent<Camera>();
    overlay->clearFlags = CameraClearFlags::Depth;
    overlay->cullingMask = 1 << kUiLayer;
    overlay->renderType = CameraRenderType::Overlay;
    camera->cameraStack.emplace_back(overlay);
    // A red wall over the left half of the view, 5 units away; one text behind it, one in front of the open right.
    MakeSquare({-2.5f, 0, 5}, 5.0f, Color(1, 0, 0, 1));
    auto text = [](const std::string& name, Vector3 at) {
        GameObject* go = GameObject::Create(name);
        go->SetLayer(kUiLayer);
        go->transform()->SetPosition(at);
        auto* t = go->AddComponent<Text3D>();
        t->text = "MMMM";
        t->fontSize = 10.0f;  // an em of one unit
    };
    text("Hidden", {-2.0f, 0, 8});
    text("Shown", {1.6f, 0, 8});
    Frame();
    int hiddenGlyphs = 0, shownGlyphs = 0;
    for (int y = kSize / 2 - 20; y < kSize / 2 + 20; ++y)
        for (int x = 0; x < kSize; ++x) {
            const Rgb p = At(x, y);
            if (x < kSize / 2 - 4) hiddenGlyphs += p.g > 100 ? 1 : 0;  // white over the red wall
            if (x > kSize / 2 + 4) shownGlyphs += p.r > 100 && p.g > 100 ? 1 : 0;
        }
    EXPECT_EQ(hiddenGlyphs, 0) << "the text behind the wall shows over it";
    EXPECT_GT(shownGlyphs, 50) << "the text in the open is not drawn";
}

TEST_F(GlDrawingTest, ShapedMasksClipWhatIsDrawnAndWhatIsHitAlike) {
    MakeCamera("Main");
    Canvas* canvas = ui.MakeCanvas("Form", 0);
    // A round mask (a disc sprite, its graphic hidden), a diamond mask (a plain square turned 45 degrees) and, inside
    // the diamond, a round mask again: each over a green panel larger than itself.
    constexpr int kDisc = 64;
    auto disc = std::make_shared<Texture2D>(kDisc, kDisc);
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(kDisc * kDisc * 4), 255);
    for (int y = 0; y < kDisc; ++y)
        for (int x = 0; x < kDisc; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - kDisc / 2.0f,
                        dy = static_cast<float>(y) + 0.5f - kDisc / 2.0f;
            rgba[static_cast<std::size_t>((y * kDisc + x) * 4 + 3)] =
                dx * dx + dy * dy < kDisc * kDisc / 4.0f ? 255 : 0;
        }
    disc->SetPixels(std::move(rgba));
    auto discSprite = std::make_shared<Sprite>(disc);
    auto panel = [&](GameObject* parent, Vector2 center, float size) {
        Image* p = ui.MakeImage(parent->Name() + "Panel", parent, center, {size, size});
        p->SetColor(Color(0, 1, 0, 1));
        return p;
    };
    Image* round = ui.MakeImage("Round", canvas->gameObject(), {60, 180}, {80, 80});
    round->SetSprite(discSprite);
    panel(round->gameObject(), {60, 180}, 100);
    Image* diamond = ui.MakeImage("Diamond", canvas->gameObject(), {170, 130}, {80, 80});
    diamond->transform()->SetLocalRotation(Quaternion::Euler(0, 0, 45));
    Image* inner = ui.MakeImage("Inner", diamond->gameObject(), {170, 130}, {100, 100});
    inner->SetSprite(discSprite);
    panel(inner->gameObject(), {170, 130}, 140);
    for (Image* mask : {round, diamond, inner}) {
        mask->gameObject()->AddComponent<Mask>()->showMaskGraphic = false;
        mask->SetRaycastTarget(false);
    }
    Frame();

    // The diamond reaches 56.6 from its centre along the axes, the inner disc 50 all round.
    struct Case {
        const char* where;
        Vector2 point;
        bool green;
    } cases[] = {
        {"round mask, centre", {60, 180}, true},
        {"round mask, corner of its square", {27, 213}, false},
        {"round mask, its panel's edge outside it", {60, 226}, false},
        {"diamond and inner disc overlap", {170, 130}, true},
        {"diamond and inner disc overlap, off centre", {190, 150}, true},
        {"inner disc, outside the diamond", {200, 160}, false},
        {"diamond, outside the inner disc", {223, 130}, false},
    };
    auto panelAt = [](Vector2 p) {
        const RaycastResult hit = UIRaycaster::Raycast(p);
        return hit.IsValid() && hit.gameObject->Name().find("Panel") != std::string::npos;
    };
    for (const Case& c : cases) {
        const Rgb p = At(static_cast<int>(c.point.x), static_cast<int>(c.point.y));
        EXPECT_EQ(p.Near(kGreen), c.green) << c.where << ": drawn " << p.r << "," << p.g << "," << p.b;
        EXPECT_EQ(panelAt(c.point), c.green) << c.where << ": hit";
    }
    // A sweep of the screen: the hit panel is wherever the green is (asked at the pixels' centres).
    for (int y = 2; y < kSize; y += 6)
        for (int x = 2; x < kSize; x += 6) {
            const Rgb p = At(x, y);
            if (!p.Near(kGreen, 20) && !p.Near(kBlue, 20)) continue;  // antialiased edges either way
            EXPECT_EQ(panelAt({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}), p.Near(kGreen, 20))
                << "at " << x << "," << y;
        }
}

TEST_F(GlDrawingTest, ARawImageShowsTheViewItsCameraRendersIntoIt) {
    MakeCamera("Main")->cullingMask = 0;
    // The form's 3D view: a camera that sees only a green square, into a texture with a transparent background.
    Camera* view = MakeCamera("View");
    view->cullingMask = 1 << 16;
    view->backgroundColor = Color(0, 0, 0, 0);
    view->depth = -1;
    view->transform()->SetPosition({100, 0, 0});
    MakeSquare({100, 0, 4}, 1.0f, Color(0, 1, 0, 1))->SetLayer(16);
    auto texture = std::make_shared<RenderTexture>(100, 100, 32);
    texture->Create();
    view->targetTexture = texture;
    // Shown by a raw image over a red panel of the form.
    Canvas* canvas = ui.MakeCanvas("Form", 0);
    ui.MakeImage("Back", canvas->gameObject(), {120, 120}, {240, 240})->SetColor(Color(1, 0, 0, 1));
    GameObject* frame = GameObject::Create("Frame", canvas->transform());  // in the middle of the screen
    frame->AddComponent<RectTransform>()->SetSizeDelta({100, 100});
    frame->AddComponent<RawImage>()->SetTexture(texture);
    Frame();
    EXPECT_TRUE(At(120, 120).Near(kGreen)) << "the model is not shown in the image";
    EXPECT_TRUE(At(75, 75).Near(kRed)) << "the view's background hides the form";
    EXPECT_TRUE(At(20, 20).Near(kRed));
}

}  // namespace
