/*
 * Checks two ways in which UI cameras render through textures: a perspective view shown in a
 * RawImage, and a feature that copies a camera's target into a larger fixed one. The first test
 * builds its scene by hand and takes the view through init, open and close, comparing the texture,
 * the framing and the release. The second calls the feature directly for several frames and counts
 * blits and temporaries. The temporaries and the active texture are static state, so it resets the
 * former at the start and restores the latter at the end.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/ui/rendering/UICameraScaleUpRenderFeature.h"
#include "game/ui/rendering/UIPerspectiveCamera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Shader.h"
#include "platform/runtime/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/graphics/RawImage.h"

using namespace game;

namespace {

// A world canvas of 0.01 units a pixel, a 400 × 300 image on it and a camera 10 units in front: the image is 3
// world units high.
struct PerspectiveScene {
    PerspectiveScene() {
        platform::GameObject* canvasObject = platform::GameObject::Create("ShopForm");
        canvasObject->AddComponent<platform::RectTransform>();
        canvas = canvasObject->AddComponent<platform::Canvas>();
        canvas->SetRenderMode(platform::RenderMode::WorldSpace);
        canvasObject->transform()->SetPosition({0, 0, 0});
        canvasObject->transform()->SetLocalScale({0.01f, 0.01f, 0.01f});
        platform::GameObject* imageObject = platform::GameObject::Create("View", canvasObject->transform());
        imageObject->AddComponent<platform::RectTransform>()->SetSizeDelta({400, 300});
        imageObject->transform()->SetLocalPosition({150, 80, 0});
        image = imageObject->AddComponent<platform::RawImage>();
        platform::GameObject* cameraObject = platform::GameObject::Create("Camera");
        cameraObject->transform()->SetPosition({0, 0, -10});
        camera = cameraObject->AddComponent<platform::Camera>();
        // Starts disabled, so that a camera found enabled after OnOpen was switched on by the
        // view.
        camera->SetEnabled(false);
        view = canvasObject->AddComponent<UIPerspectiveCamera>();
        // The references are bound before OnInit. After these two calls the camera already has its
        // solid, fully transparent background, which the test checks before any OnOpen.
        view->Bind(canvas, camera, image);
        view->OnInit(nullptr);
    }
    // Members are initialised before the constructor's body runs, so the engine exists when the
    // first object is created. The raw pointers below own nothing.
    platform::Engine engine;
    platform::Canvas* canvas = nullptr;
    platform::RawImage* image = nullptr;
    platform::Camera* camera = nullptr;
    UIPerspectiveCamera* view = nullptr;
};

}  // namespace

TEST(UIPerspectiveCameraTest, OpenRendersIntoATextureOfTheImagesSizeFramedToItsHeight) {
    PerspectiveScene s;
    EXPECT_EQ(s.camera->clearFlags, platform::CameraClearFlags::SolidColor);
    EXPECT_EQ(s.camera->backgroundColor.a, 0.0f);
    s.view->OnOpen(std::any{});
    // This copy of the shared pointer keeps the object alive past OnClose, so the last check can
    // tell a texture that was released from one merely let go.
    const std::shared_ptr<platform::RenderTexture> texture = s.view->RenderTexture();
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width, 400);
    EXPECT_EQ(texture->height, 300);
    EXPECT_EQ(texture->depth, 32);
    EXPECT_EQ(texture->Name(), "ShopForm's perspective camera");
    EXPECT_EQ(s.camera->targetTexture, texture);
    EXPECT_EQ(s.image->GetTexture(), texture);
    EXPECT_TRUE(s.camera->Enabled());
    EXPECT_EQ(s.camera->renderType, platform::CameraRenderType::Base);
    // Moved in front of the image, its z kept; a view of 2 atan(1.5 / 10) that ends at the image's plane.
    const platform::Vector3 eye = s.camera->transform()->Position();
    // The image's offset of 150 by 80 pixels at 0.01 units each gives 1.5 and 0.8.
    EXPECT_NEAR(eye.x, 1.5f, 1e-4f);
    EXPECT_NEAR(eye.y, 0.8f, 1e-4f);
    EXPECT_NEAR(eye.z, -10.0f, 1e-4f);
    EXPECT_NEAR(s.camera->fieldOfView, 2.0f * std::atan(1.5f / 10.0f) * 57.29578f, 1e-3f);
    EXPECT_NEAR(s.camera->fieldOfView, 17.06f, 0.01f);
    EXPECT_NEAR(s.camera->farClipPlane, 10.0f, 1e-4f);

    s.view->OnClose();
    EXPECT_FALSE(s.camera->Enabled());
    EXPECT_EQ(s.camera->targetTexture, nullptr);
    EXPECT_EQ(s.image->GetTexture(), nullptr);
    EXPECT_EQ(s.view->RenderTexture(), nullptr);
    EXPECT_FALSE(texture->IsCreated());
}

TEST(UICameraScaleUpTest, EachCameraRendersOnIntoOneFixedTargetCopiedFromItsOwn) {
    platform::Engine engine;
    platform::RenderTexture::ResetTemporariesForTests();
    UICameraScaleUpRenderFeature feature;
    feature.Create();
    platform::GameObject* go = platform::GameObject::Create("UICamera");
    auto* camera = go->AddComponent<platform::Camera>();
    auto own = std::make_shared<platform::RenderTexture>(540, 960, 24);
    camera->targetTexture = own;
    platform::RenderTexture* before = platform::RenderTexture::active;
    // The counter is not reset here, so only the difference is compared.
    const auto blits = platform::Graphics::BlitCount();
    for (int frame = 0; frame < 3; ++frame)
        feature.AddRenderPasses(*camera);
    const UiCameraScaleUpRenderPass* pass = feature.Pass();
    ASSERT_NE(pass, nullptr);
    ASSERT_TRUE(pass->Target());
    // The source is 540 by 960 with depth 24; neither its size nor its depth carries over to the
    // target.
    EXPECT_EQ(pass->Target()->width, 1080);
    EXPECT_EQ(pass->Target()->height, 1920);
    EXPECT_EQ(pass->Target()->depth, 32);
    EXPECT_EQ(platform::RenderTexture::active, pass->Target().get());
    EXPECT_EQ(platform::Graphics::BlitCount() - blits, 3u);
    // Whatever the frames, one scaled target is held at a time.
    EXPECT_EQ(platform::RenderTexture::TemporaryInUseCount(), 1);
    EXPECT_EQ(pass->TargetId(), platform::Shader::PropertyToID("UIScaleUp"));
    // The pass left its own target active; putting the old one back keeps it from reaching later
    // tests.
    platform::RenderTexture::active = before;
}
