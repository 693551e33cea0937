/*
 * Checks how cameras and panels react to the screen: the main camera stacks the UI camera, the
 * viewport is held at 9:16 on wider screens, and panels are pulled in to the safe area. The tested
 * components do their work as they wake, so a test sets the resolution, the safe area or the UI
 * camera first and creates the object afterwards. The UI camera and the screen settings are shared
 * between tests, which is why TearDown puts them back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/core/cameras/CameraAdapter.h"
#include "game/core/cameras/GameMainCamera.h"
#include "game/core/cameras/RectTransformNotchAdapter.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Engine.h"
#include "platform/ui/RectTransform.h"

namespace game {
namespace {

using platform::CameraRenderType;

class CamerasTest : public ::testing::Test {
protected:
    void SetUp() override { engine = std::make_unique<platform::Engine>(); }
    void TearDown() override {
        // Cleared while the camera object still exists, because the UI camera is held in static
        // state that would otherwise outlive the engine destroyed on the next line.
        GameMainCamera::SetUICamera(nullptr);
        engine.reset();
        platform::Screen::SetResolution(1080, 1920);
        platform::Screen::ClearSafeArea();
    }
    // A camera object carrying `T`, woken with it.
    template <class T>
    static platform::GameObject* CameraWith(const char* name) {
        platform::GameObject* go = platform::GameObject::Create(name);
        // The camera goes on first: the object is active, so T wakes inside its own AddComponent
        // and finds the camera already there.
        go->AddComponent<platform::Camera>();
        go->AddComponent<T>();
        return go;
    }

    std::unique_ptr<platform::Engine> engine;
};

TEST_F(CamerasTest, TheMainCameraStacksTheUICameraWhileItIsEnabled) {
    platform::GameObject* uiObject = platform::GameObject::Create("UICamera");
    auto* ui = uiObject->AddComponent<platform::Camera>();
    GameMainCamera::SetUICamera(ui);

    platform::GameObject* world = CameraWith<GameMainCamera>("GameCamera");
    auto* main = world->GetComponent<GameMainCamera>();
    EXPECT_EQ(GameMainCamera::Current(), main);
    EXPECT_EQ(ui->renderType, CameraRenderType::Overlay);
    ASSERT_EQ(main->Camera()->cameraStack.size(), 1u);
    EXPECT_EQ(main->Camera()->cameraStack[0].Get(), ui);
    EXPECT_TRUE(main->Camera()->Enabled());

    // A full-screen form hides the world and gives the UI camera its own rendering, then hands it back.
    main->DisableRendering();
    EXPECT_EQ(ui->renderType, CameraRenderType::Base);
    EXPECT_TRUE(main->Camera()->cameraStack.empty());
    EXPECT_FALSE(main->Camera()->Enabled());
    main->EnableRendering();
    EXPECT_EQ(ui->renderType, CameraRenderType::Overlay);
    EXPECT_TRUE(main->Camera()->Enabled());

    world->SetActive(false);  // the race scene goes
    EXPECT_EQ(GameMainCamera::Current(), nullptr);
    EXPECT_EQ(ui->renderType, CameraRenderType::Base) << "the UI renders alone while no 3D scene is loaded";
}

TEST_F(CamerasTest, ASecondMainCameraIsRefusedAndCannotUnseatTheFirst) {
    platform::GameObject* uiObject = platform::GameObject::Create("UICamera");
    auto* ui = uiObject->AddComponent<platform::Camera>();
    GameMainCamera::SetUICamera(ui);
    platform::GameObject* first = CameraWith<GameMainCamera>("Race");

    // Built by hand rather than with CameraWith, because the exception comes out of the second
    // AddComponent and the test still needs the object afterwards.
    platform::GameObject* second = platform::GameObject::Create("Garage");
    second->AddComponent<platform::Camera>();
    try {
        second->AddComponent<GameMainCamera>();
        ADD_FAILURE() << "a second main camera was accepted";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "只能存在一个GameMainCamera");
    }
    EXPECT_EQ(GameMainCamera::Current(), first->GetComponent<GameMainCamera>());

    // Deactivating the refused camera must leave the shared state alone: it may not clear Current,
    // turn the UI camera back to Base or empty the first camera's stack.
    second->SetActive(false);
    EXPECT_EQ(GameMainCamera::Current(), first->GetComponent<GameMainCamera>());
    EXPECT_EQ(ui->renderType, CameraRenderType::Overlay);
    EXPECT_EQ(first->GetComponent<platform::Camera>()->cameraStack.size(), 1u);
}

TEST_F(CamerasTest, WithoutAUICameraTheMainCameraStillRenders) {
    platform::GameObject* world = CameraWith<GameMainCamera>("GameCamera");
    EXPECT_TRUE(world->GetComponent<platform::Camera>()->Enabled());
    EXPECT_TRUE(world->GetComponent<platform::Camera>()->cameraStack.empty());
}

TEST_F(CamerasTest, WideScreensGetACentredNineBySixteenViewport) {
    struct Case {
        int width, height;
        platform::Rect viewport;
    };
    // At 1440x1920 a 9:16 picture is 1920 * 9 / 16 = 1080 pixels wide, so the viewport width is
    // 1080 / 1440 = 0.75 and each side margin is (1 - 0.75) / 2 = 0.125. The 1080x1920 screen is
    // exactly 9:16 and 1080x2340 is narrower, so both keep the full viewport.
    for (const Case& c :
         {Case{1080, 1920, {0, 0, 1, 1}}, Case{1440, 1920, {0.125f, 0, 0.75f, 1}}, Case{1080, 2340, {0, 0, 1, 1}}}) {
        platform::Screen::SetResolution(c.width, c.height);
        auto* camera = CameraWith<CameraAdapter>("Camera")->GetComponent<platform::Camera>();
        EXPECT_NEAR(camera->rect.x, c.viewport.x, 1e-6f) << c.width << "x" << c.height;
        EXPECT_NEAR(camera->rect.y, c.viewport.y, 1e-6f);
        EXPECT_NEAR(camera->rect.width, c.viewport.width, 1e-6f);
        EXPECT_NEAR(camera->rect.height, c.viewport.height, 1e-6f);
    }
}

// A full-screen canvas rectangle and, under it, a panel stretched over it that adapts to the notch.
platform::RectTransform* NotchPanel() {
    platform::GameObject* canvas = platform::GameObject::Create("Canvas");
    auto* canvasRect = canvas->AddComponent<platform::RectTransform>();
    canvasRect->SetSizeDelta({1080, 2340});
    platform::GameObject* panel = platform::GameObject::Create("Panel", canvas->transform());
    // Inactive during the setup, so that the adapter wakes only after the anchors and size are in
    // place. Otherwise it would adjust a rectangle that is not yet stretched over the canvas.
    panel->SetActive(false);
    auto* rect = panel->AddComponent<platform::RectTransform>();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});
    panel->AddComponent<RectTransformNotchAdapter>();
    panel->SetActive(true);  // wakes
    return rect;
}

TEST_F(CamerasTest, NotchedScreensKeepPanelsInsideTheSafeAreaTopAndBottom) {
    platform::Screen::SetResolution(1080, 2340);
    // The safe area runs from y = 90 to 90 + 2160 = 2250 on a screen 2340 high, which leaves 90 at
    // the top as well. The bottom offset is therefore 90, the top one 2250 - 2340 = -90, and the
    // height 2340 - 180 = 2160.
    platform::Screen::SetSafeArea(platform::Rect(0, 90, 1080, 2160));
    platform::RectTransform* rect = NotchPanel();
    EXPECT_FLOAT_EQ(rect->OffsetMin().x, 0.0f);
    EXPECT_FLOAT_EQ(rect->OffsetMin().y, 90.0f);
    EXPECT_FLOAT_EQ(rect->OffsetMax().x, 0.0f);
    EXPECT_FLOAT_EQ(rect->OffsetMax().y, -90.0f);
    EXPECT_FLOAT_EQ(rect->Size().y, 2160.0f);
}

TEST_F(CamerasTest, AScreenWithoutANotchLeavesPanelsAsAuthored) {
    platform::Screen::SetResolution(1080, 2340);
    platform::RectTransform* rect = NotchPanel();
    EXPECT_FLOAT_EQ(rect->OffsetMin().y, 0.0f);
    EXPECT_FLOAT_EQ(rect->OffsetMax().y, 0.0f);
}

}  // namespace
}  // namespace game
