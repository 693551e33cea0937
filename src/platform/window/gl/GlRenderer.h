#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector3.h"
#include "platform/render/Matrix4x4.h"
#include "platform/render/RenderPipelineManager.h"
#include "platform/window/gl/SpareNodes.h"

namespace platform {

class Camera;
class GlUiPass;
class GlTexturePasses;
class Light;
class Mesh;
class Material;
class MeshRenderer;
class RenderTexture;
class Texture;
class Texture2D;
class Transform;

// A forward renderer on OpenGL 3.3 core: walks the registry of enabled renderers for every camera the pipeline
// renders (never the scene tree), lights them with the sun or moon and the point lights, fogs them towards the
// sky colour and draws particles as camera-facing quads. The scene renders at the pipeline's render scale into an
// offscreen target (half-float where HDR is on) that EndFrame scales onto the window. Needs a current GL context.
class GlRenderer final : public IRenderBackend {
public:
    GlRenderer();
    ~GlRenderer() override;
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // Starts a frame for a window of `width` × `height` pixels.
    void BeginFrame(int width, int height);
    // Puts the frame on the window's back buffer.
    void EndFrame();
    // The back buffer as RGBA rows from the top (after EndFrame, before the swap).
    void ReadBackBuffer(std::vector<std::uint8_t>& rgba, int& width, int& height) const;

    void DrawCamera(Camera& camera) override;
    void Blit(const Texture* source, RenderTexture* destination, const Material* material, int pass) override;
    void CopyTexture(const RenderTexture* source, RenderTexture* destination) override;
    void DrawMeshNow(const Mesh& mesh, const Matrix4x4& matrix, int materialPass) override;
    void ClearRenderTarget(bool clearDepth, bool clearColor) override;
    void DrawRenderers(Camera& camera, int layerMask, const Material* overrideMaterial, int pass) override;
    void ReleaseRenderTexture(const RenderTexture* texture) override;
    // A test aid: redraws what `camera` sees as a mask, white where a renderer under `root` is the nearest surface
    // and black elsewhere, onto the back buffer (read it with ReadBackBuffer).
    void DrawMask(Camera& camera, const Transform* root);

    // Draw calls of the last frame (diagnostics, benchmarks), the interface's included.
    int DrawCalls() const;

private:
    struct GpuMesh {
        std::weak_ptr<const Mesh> owner;
        unsigned version = 0;
        unsigned vao = 0, vbo = 0, ebo = 0;
        int indexCount = 0;
    };
    struct GpuTexture {
        std::weak_ptr<Texture2D> owner;
        unsigned id = 0;
    };
    // Where a program takes what every draw sets; -1 where it has no such uniform (GL ignores those).
    struct DrawSlots {
        int model = -1, normal = -1, color = -1, st = -1, worldUv = -1, emission = -1;
        int deform = -1, worldToTexture = -1, reflect = -1;  // the render textures a lit draw reads
        bool textured = false;
    };
    // What one draw shows of its material.
    struct Surface {
        Color color = Color::white();
        unsigned texture = 0;
        Vector4 st = Vector4(1, 1, 0, 0);
        float worldUv = 0.0f;
        Color emission = Color(0, 0, 0, 1);
    };
    struct Target {
        unsigned fbo = 0, color = 0, depth = 0;
        int width = 0, height = 0;
        bool hdr = false;
    };

    const GpuMesh* Upload(const std::shared_ptr<Mesh>& mesh);
    // The mesh a renderer draws for `camera` (active, enabled, in its culling mask, with triangles), or null.
    static const std::shared_ptr<Mesh>* DrawableMesh(const MeshRenderer& renderer, const Camera& camera);
    Surface SurfaceOf(const MeshRenderer& renderer);
    static DrawSlots SlotsOf(unsigned program);
    // The per-draw uniforms of the program in use: model and normal matrices, and the surface when given.
    static void SetDrawUniforms(const DrawSlots& slots, const Matrix4x4& model, const Surface* surface);
    static void DrawGpuMesh(const GpuMesh& gpu);
    // Selects the lit program and sets what stays the same for every draw of a camera: view, lights, fog, shadows.
    void SetCameraUniforms(const Camera& camera, const Matrix4x4& viewProjection, const Color& fog);
    unsigned TextureOf(const std::shared_ptr<Texture2D>& texture);
    void EnsureTarget(int width, int height, bool hdr);
    void EnsureShadowMap(int size);
    void DrawMeshes(Camera& camera, const Matrix4x4& viewProjection, bool shadowPass);
    void DrawParticles(Camera& camera, const Matrix4x4& view, const Matrix4x4& viewProjection);
    void RenderShadows(Camera& camera);
    // The GL texture of any texture a material or blit names (white when it has none yet).
    unsigned TextureId(const Texture* texture) const;
    // Binds `destination`, else the active render texture; null when both are the screen.
    RenderTexture* BindActiveTarget(RenderTexture* destination);
    // The render textures a lit draw reads: the mud's height map, the water's reflection.
    void SetRenderTextureInputs(const Material* material, const DrawSlots& slots);
    // Heights for depth cameras: the depth program with `material`'s depth scale.
    void BeginDepthDrawing(const Matrix4x4& projection, const Material* material);
    void DrawImmediate(const Mesh& mesh);
    Color SkyColor(const Camera& camera) const;
    // The directional light that is the sun (or moon) for `camera`; with `casting`, among those casting shadows.
    static const Light* SunOf(const Camera& camera, bool casting);

    unsigned litProgram = 0, shadowProgram = 0, particleProgram = 0, maskProgram = 0;
    DrawSlots litSlots, shadowSlots, maskSlots;
    unsigned whiteTexture = 0;
    std::unique_ptr<GlTexturePasses> passes;
    unsigned immediateVao = 0, immediateVbo = 0, immediateEbo = 0;
    unsigned particleVao = 0, particleVbo = 0;
    Target target;
    unsigned shadowFbo = 0, shadowDepth = 0;
    int shadowSize = 0;
    bool shadowsThisCamera = false;
    Matrix4x4 lightViewProjection = Matrix4x4::identity();
    int windowWidth = 0, windowHeight = 0;
    int targetWidth = 0, targetHeight = 0;  // of the camera being drawn
    int drawCalls = 0;
    std::unordered_map<const Mesh*, GpuMesh> meshes;
    SpareNodes<std::unordered_map<const Mesh*, GpuMesh>> spareMeshes;
    std::unordered_map<const Texture2D*, GpuTexture> textures;
    std::vector<float> vertexScratch;
    std::vector<unsigned> indexScratch;
    std::vector<float> particleScratch;
    std::uint64_t frame = 0;
    // The canvases, drawn over the scaled-up scene at the window's resolution; null without a font.
    std::unique_ptr<GlUiPass> ui;
};

}  // namespace platform
