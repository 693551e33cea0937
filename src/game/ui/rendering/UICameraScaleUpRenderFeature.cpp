#include "game/ui/rendering/UICameraScaleUpRenderFeature.h"

#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Shader.h"

namespace game {

UiCameraScaleUpRenderPass::UiCameraScaleUpRenderPass() : targetId(platform::Shader::PropertyToID("UIScaleUp")) {}

void UiCameraScaleUpRenderPass::Setup(platform::RenderTexture* colourTarget) {
    source = colourTarget;
}

void UiCameraScaleUpRenderPass::Execute() {
    // The previous frame's target goes back to the pool first, so a running game holds one.
    if (target) platform::RenderTexture::ReleaseTemporary(target);
    target = platform::RenderTexture::GetTemporary(Width, Height, 32);
    target->SetName(BufferName);
    platform::Graphics::Blit(source, target.get());
    // Rendering goes on into the scaled target, its copied contents kept, nothing cleared.
    platform::RenderTexture::active = target.get();
    ++executeCount;
}

void UICameraScaleUpRenderFeature::Create() {
    name = UiCameraScaleUpRenderPass::BufferName;
    pass = std::make_unique<UiCameraScaleUpRenderPass>();
}

void UICameraScaleUpRenderFeature::AddRenderPasses(platform::Camera& camera) {
    if (!pass) return;
    pass->Setup(camera.targetTexture ? camera.targetTexture.get() : platform::RenderTexture::active);
    pass->Execute();
}

}  // namespace game
