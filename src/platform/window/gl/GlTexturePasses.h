#pragma once

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/render/RenderTexture.h"

namespace platform {

class Material;
class Texture;

// The GL side of render textures: a framebuffer per render texture that cameras and blits draw into and that
// materials then sample, and the full-screen passes that blits run (copies, the water's dual blur, the mud's
// track and height passes), picked by the material's shader name and pass.
class GlTexturePasses {
public:
    // `textureId` gives the GL texture of any texture a material names (render textures included).
    explicit GlTexturePasses(std::function<unsigned(const Texture*)> textureId);
    ~GlTexturePasses();
    GlTexturePasses(const GlTexturePasses&) = delete;
    GlTexturePasses& operator=(const GlTexturePasses&) = delete;

    // Binds the texture's framebuffer (made or remade to its size and format on first use) with a viewport over
    // all of it.
    void BindTarget(RenderTexture& texture);
    // The colour texture of a render texture that has a framebuffer, or 0.
    unsigned ColorOf(const RenderTexture* texture) const;
    // Drops the texture's framebuffer (it is released or gone).
    void Forget(const RenderTexture* texture);

    // Draws `source` into the bound target through `material`'s pass (a plain copy without a material).
    void Blit(unsigned source, const Material* material, int pass);

    // The program that writes heights seen by a depth camera: red the eye depth over "_MaxDepth" or
    // "_MaxHeight", green 1 where something was drawn. Takes uModelView, uProjection and uMaxDepth.
    unsigned DepthProgram() const { return depthProgram; }
    // The depth scale of a depth material: "_MaxDepth", else "_MaxHeight", else 1.
    static float MaxDepthOf(const Material* material);

private:
    struct Target {
        unsigned fbo = 0, color = 0, depth = 0;
        int width = 0, height = 0, depthBits = 0;
        RenderTextureFormat format = RenderTextureFormat::ARGB32;
    };
    struct Pass {
        unsigned program = 0;
        int source = -1, texel = -1;
        int extra[2] = {-1, -1};     // uTex0 and uTex1, on units 1 and 2
        int textures[2] = {-1, -1};  // the ids of the material's texture properties they take
        int maxHeight = -1;
        const char* shader = nullptr;
        int index = 0;
    };
    const Pass& PassFor(const Material* material, int pass) const;

    std::function<unsigned(const Texture*)> textureId;
    std::unordered_map<const RenderTexture*, Target> targets;
    std::vector<Pass> passes;  // by shader name and pass index
    Pass copy;
    unsigned depthProgram = 0;
    unsigned emptyVao = 0;
};

}  // namespace platform
