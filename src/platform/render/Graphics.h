#pragma once

#include <cstdint>

#include "platform/render/Matrix4x4.h"

namespace platform {

class Camera;
class Material;
class Mesh;
class RenderTexture;
class Texture;

// Immediate drawing into render textures (blits between targets, meshes drawn now). Headless it only marks the
// targets drawn and counts the calls, so render-side logic (texture chains, target switches) stays testable; a
// window front end does the drawing.
class Graphics {
public:
    // Copies `source` into `destination` (the active target when null) through `material`'s pass (-1: all).
    static void Blit(const Texture* source, RenderTexture* destination, const Material* material = nullptr,
                     int pass = -1);
    // Copies one render texture's content into another of the same size.
    static void CopyTexture(const RenderTexture* source, RenderTexture* destination);
    static void DrawMeshNow(const Mesh& mesh, const Matrix4x4& matrix, int materialPass = 0);
    static void SetRenderTarget(RenderTexture* target);
    // Clears the active target.
    static void ClearRenderTarget(bool clearDepth, bool clearColor);
    // Draws what `camera` sees of the renderers on `layerMask` into the active target with `overrideMaterial`.
    static void DrawRenderers(Camera& camera, int layerMask, const Material* overrideMaterial, int pass = 0);

    static std::uint64_t BlitCount() { return blits; }
    static std::uint64_t DrawMeshCount() { return meshDraws; }
    static void ResetForTests() { blits = meshDraws = 0; }

private:
    static inline std::uint64_t blits = 0;
    static inline std::uint64_t meshDraws = 0;
};

}  // namespace platform
