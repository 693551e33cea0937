/*
 * Routes immediate drawing calls to the render backend, if there is one. The bookkeeping comes
 * first and doesn't depend on the backend: targets are marked drawn, and blits and immediate mesh
 * draws are counted. The active render target is shared static state that SetRenderTarget changes
 * and the later draws and clears act on.
 */
#include "platform/render/Graphics.h"

#include "platform/render/RenderPipelineManager.h"
#include "platform/render/RenderTexture.h"

namespace platform {

void Graphics::Blit(const Texture* source, RenderTexture* destination, const Material* material, int pass) {
    // Resolved only for the marking; the backend still receives the original destination, null
    // included.
    RenderTexture* target = destination ? destination : RenderTexture::active;
    if (target) target->MarkDrawn();
    ++blits;
    if (IRenderBackend* b = RenderPipelineManager::Backend()) b->Blit(source, destination, material, pass);
}

void Graphics::CopyTexture(const RenderTexture* source, RenderTexture* destination) {
    if (destination) destination->MarkDrawn();
    if (IRenderBackend* b = RenderPipelineManager::Backend()) b->CopyTexture(source, destination);
}

void Graphics::DrawMeshNow(const Mesh& mesh, const Matrix4x4& matrix, int materialPass) {
    if (RenderTexture::active) RenderTexture::active->MarkDrawn();
    ++meshDraws;
    if (IRenderBackend* b = RenderPipelineManager::Backend()) b->DrawMeshNow(mesh, matrix, materialPass);
}

void Graphics::SetRenderTarget(RenderTexture* target) {
    // Recorded even without a backend, because the other methods read it to know which target to
    // mark.
    RenderTexture::active = target;
    if (IRenderBackend* b = RenderPipelineManager::Backend()) b->SetRenderTarget(target);
}

void Graphics::ClearRenderTarget(bool clearDepth, bool clearColor) {
    if (RenderTexture::active) RenderTexture::active->MarkDrawn();
    if (IRenderBackend* b = RenderPipelineManager::Backend()) b->ClearRenderTarget(clearDepth, clearColor);
}

void Graphics::DrawRenderers(Camera& camera, int layerMask, const Material* overrideMaterial, int pass) {
    if (RenderTexture::active) RenderTexture::active->MarkDrawn();
    if (IRenderBackend* b = RenderPipelineManager::Backend())
        b->DrawRenderers(camera, layerMask, overrideMaterial, pass);
}

}  // namespace platform
