#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/render/Texture.h"

namespace platform {

enum class RenderTextureFormat : std::uint8_t { ARGB32 = 0, RG16 = 1, Depth = 2, ARGBHalf = 3, R8 = 4, Default = 5 };

// An off-screen target. Created lazily (on Create or first use by a camera), released explicitly; temporary
// targets come from a small pool keyed by size and format.
class RenderTexture final : public Texture {
public:
    RenderTexture(int w, int h, int depthBits = 0, RenderTextureFormat f = RenderTextureFormat::ARGB32)
        : depth(depthBits), format(f) {
        width = w;
        height = h;
    }
    ~RenderTexture() override;
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    int depth = 0;
    RenderTextureFormat format = RenderTextureFormat::ARGB32;
    bool useMipMap = false;
    bool linear = true;

    bool Create() {
        created = width > 0 && height > 0;
        return created;
    }
    // Gives back what the renderer holds for it; the next use creates it again.
    void Release();
    bool IsCreated() const { return created; }
    // Times the target was cleared or drawn into (tests and diagnostics of headless render logic).
    int DrawCount() const { return drawCount; }
    void MarkDrawn() {
        if (!created) Create();
        ++drawCount;
    }

    // The target rendering goes to when no camera names one; null is the screen.
    static RenderTexture* active;

    static std::shared_ptr<RenderTexture> GetTemporary(int w, int h, int depthBits = 0,
                                                       RenderTextureFormat f = RenderTextureFormat::ARGB32);
    static void ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture);
    // Temporaries handed out and not yet given back.
    static int TemporaryInUseCount();
    static void ResetTemporariesForTests();

private:
    bool created = false;
    bool temporaryInUse = false;
    int drawCount = 0;
};

// Supported formats of the device; RG16 may be missing on old phones. Headless reports all as supported.
class SystemInfo {
public:
    static bool SupportsRenderTextureFormat(RenderTextureFormat f);
    static void SetUnsupportedForTests(RenderTextureFormat f, bool unsupported);
};

}  // namespace platform
