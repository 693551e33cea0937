/*
 * Manages the lifetime of off-screen targets and a pool of temporary ones. The pool shares
 * ownership of each temporary, so giving one back only clears its in-use flag and the target stays
 * for a later request. The backend is told when a target is released or destroyed, so it can drop
 * what it keeps for it.
 */
#include "platform/render/RenderTexture.h"

#include <algorithm>
#include <array>

#include "platform/render/RenderPipelineManager.h"

namespace platform {

RenderTexture* RenderTexture::active = nullptr;

RenderTexture::~RenderTexture() {
    // The static pointer does not own its target and would dangle otherwise.
    if (active == this) active = nullptr;
    if (IRenderBackend* b = RenderPipelineManager::Backend()) b->ReleaseRenderTexture(this);
}

void RenderTexture::Release() {
    created = false;
    if (IRenderBackend* b = RenderPipelineManager::Backend()) b->ReleaseRenderTexture(this);
}

namespace {
std::vector<std::shared_ptr<RenderTexture>>& Temporaries() {
    static std::vector<std::shared_ptr<RenderTexture>> pool;
    return pool;
}
std::array<bool, 6>& Unsupported() {
    static std::array<bool, 6> unsupported{};
    return unsupported;
}
}  // namespace

// Only an exact match is reused: a free 256 by 256 target does not serve a request for 256 by 128.
// A reused target is not cleared here.
std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int w, int h, int depthBits, RenderTextureFormat f) {
    for (auto& t : Temporaries())
        if (!t->temporaryInUse && t->width == w && t->height == h && t->depth == depthBits && t->format == f) {
            t->temporaryInUse = true;
            return t;
        }
    auto t = std::make_shared<RenderTexture>(w, h, depthBits, f);
    t->SetName("TempBuffer");
    t->Create();
    t->temporaryInUse = true;
    Temporaries().push_back(t);
    return t;
}

void RenderTexture::ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture) {
    if (texture) texture->temporaryInUse = false;
}

int RenderTexture::TemporaryInUseCount() {
    return static_cast<int>(
        std::count_if(Temporaries().begin(), Temporaries().end(), [](const auto& t) { return t->temporaryInUse; }));
}

// Targets a caller still holds live on, but outside the pool and its count.
void RenderTexture::ResetTemporariesForTests() {
    Temporaries().clear();
    active = nullptr;
}

bool SystemInfo::SupportsRenderTextureFormat(RenderTextureFormat f) {
    return !Unsupported().at(static_cast<std::size_t>(f));
}

void SystemInfo::SetUnsupportedForTests(RenderTextureFormat f, bool unsupported) {
    Unsupported().at(static_cast<std::size_t>(f)) = unsupported;
}

}  // namespace platform
