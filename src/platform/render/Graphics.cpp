#include "platform/render/Graphics.h"

#include "platform/render/RenderTexture.h"

namespace platform {

void Graphics::Blit(const Texture*, RenderTexture* destination, const Material*, int) {
    RenderTexture* target = destination ? destination : RenderTexture::active;
    if (target) target->MarkDrawn();
    ++blits;
}

void Graphics::CopyTexture(const RenderTexture*, RenderTexture* destination) {
    if (destination) destination->MarkDrawn();
}

void Graphics::DrawMeshNow(const Mesh&, const Matrix4x4&, int) {
    if (RenderTexture::active) RenderTexture::active->MarkDrawn();
    ++meshDraws;
}

void Graphics::SetRenderTarget(RenderTexture* target) {
    RenderTexture::active = target;
}

void Graphics::ClearRenderTarget(bool, bool) {
    if (RenderTexture::active) RenderTexture::active->MarkDrawn();
}

}  // namespace platform
