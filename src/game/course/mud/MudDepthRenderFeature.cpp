/*
 * Renders the objects on chosen layers into a camera's target with one override material. Create
 * builds the pass, and the material if none was assigned, and has to come before AddRenderPasses,
 * which does nothing without a pass and otherwise executes it at once for the given camera. The
 * feature and its pass share the material.
 */
#include "game/course/mud/MudDepthRenderFeature.h"

#include "platform/render/Camera.h"
#include "platform/render/GL.h"
#include "platform/render/Graphics.h"
#include "platform/render/Material.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Shader.h"

namespace game {

namespace {

const int MaxDepth = platform::Shader::PropertyToID("_MaxDepth");

}  // namespace

MudDepthRenderFeature::CustomDepthPass::CustomDepthPass(int mask, std::shared_ptr<platform::Material> material)
    : layerMask(mask),
      depthMaterial(std::move(material)),
      shaderTags{"SRPDefaultUnlit", "UniversalForward", "UniversalForwardOnly"} {}

void MudDepthRenderFeature::CustomDepthPass::Execute(platform::Camera& camera) {
    platform::RenderTexture* target =
        camera.targetTexture ? camera.targetTexture.get() : platform::RenderTexture::active;
    platform::RenderTexture* previous = platform::RenderTexture::active;
    platform::RenderTexture::active = target;
    // Cleared even when nothing on the layers is in view, so the previous frame's depth does not
    // linger.
    platform::GL::Clear(true, true, platform::Color::clear());
    // Only the filtered layers are drawn; the camera's own mask comes back afterwards.
    const int cullingMask = camera.cullingMask;
    camera.cullingMask = layerMask;
    // Set at each execution, because the cameras sharing this material may differ in far plane.
    if (depthMaterial) depthMaterial->SetFloat(MaxDepth, camera.farClipPlane);
    platform::Graphics::DrawRenderers(camera, layerMask, depthMaterial.get(), 0);
    camera.cullingMask = cullingMask;
    platform::RenderTexture::active = previous;
    ++executeCount;
}

void MudDepthRenderFeature::Create() {
    name = CustomDepthPass::ProfilerTag;
    if (!depthMaterial) depthMaterial = std::make_shared<platform::Material>("Mud/DepthOverride");
    // Its slot made now: each pass only sets it.
    depthMaterial->SetFloat(MaxDepth, 0.0f);
    // The pass keeps its own copy of the mask, so a later change to layerMask takes effect only
    // after another Create.
    customDepthPass = std::make_unique<CustomDepthPass>(layerMask, depthMaterial);
}

void MudDepthRenderFeature::AddRenderPasses(platform::Camera& camera) {
    if (customDepthPass) customDepthPass->Execute(camera);
}

}  // namespace game
