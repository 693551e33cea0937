// The light stripe sweep over subscribed images, on the entity the game shows at start.
#include <gtest/gtest.h>

#include <memory>

#include "game/ui/rendering/UIFlowLightMaterialUpdateSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/Shader.h"
#include "platform/ui/graphics/Image.h"
#include "support/GameSession.h"

using namespace game;

TEST(UIFlowLightTest, TheGameShowsTheUpdaterWhichSweepsTheSharedMaterialAndDropsDestroyedImages) {
    test_support::GameSession session(test_support::FreshDataDir("flow-light"));
    auto shown = [] { return UIFlowLightMaterialUpdateSystem::Get() != nullptr; };
    // The updater appears only in the course of the game's start, so frames are run until it can
    // be found.
    ASSERT_TRUE(test_support::RunUntil(session.Host(), shown, 600));
    UIFlowLightMaterialUpdateSystem* light = UIFlowLightMaterialUpdateSystem::Get();

    // Both images share one material, so reading its offset shows the sweep for either of them.
    auto material = std::make_shared<platform::Material>();
    platform::GameObject* a = platform::GameObject::Create("A");
    platform::GameObject* b = platform::GameObject::Create("B");
    auto* imageA = a->AddComponent<platform::Image>();
    auto* imageB = b->AddComponent<platform::Image>();
    imageA->SetMaterial(material);
    imageB->SetMaterial(material);
    light->SubscribeImage(imageA);
    light->SubscribeImage(imageA);  // once is enough
    light->SubscribeImage(imageB);
    // A null image is accepted as well and must not disturb the frames that follow.
    light->SubscribeImage(nullptr);

    const int id = platform::Shader::PropertyToID("_LightTexture");
    session.Host().RunFrames(10);
    const platform::Vector2 offset = material->GetTextureOffset(id);
    // An exact comparison, since the material is to hold the very position the updater reports.
    EXPECT_EQ(offset.x, light->CurrentFlowLightPosition().x);
    EXPECT_NE(offset.x, -1.0f) << "the stripe moves from its start";

    // Image A is destroyed without being unsubscribed, while B stays subscribed and keeps the
    // sweep going over a list with a dead entry.
    platform::Object::DestroyImmediate(a);
    session.Host().RunFrames(600);  // a pass, the pause, the next pass: the destroyed image is simply dropped
    EXPECT_EQ(platform::UnobservedErrorCount(), 0);
}
