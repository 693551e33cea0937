#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Object.h"

namespace platform {

class Camera;
class Material;
struct Matrix4x4;
class Mesh;
class RenderTexture;
class RendererFeature;
class Texture;

// A list of camera callbacks. Handlers added or removed during a call take effect from the next call.
class CameraRenderEvent {
public:
    using Handler = std::function<void(Camera*)>;
    using HandlerId = std::uint64_t;

    // `owner` lets a subscriber remove all of its handlers at once.
    HandlerId Add(Handler handler, const void* owner = nullptr);
    void Remove(HandlerId id);
    void RemoveAll(const void* owner);
    void Invoke(Camera* camera);
    std::size_t Count() const;
    void Clear();

private:
    struct Entry {
        HandlerId id;
        const void* owner;
        std::shared_ptr<Handler> handler;  // shared so a call copies no closure
        bool removed;
    };
    void Compact();
    std::vector<Entry> entries;
    HandlerId nextId = 1;
    int invoking = 0;
};

// Draws what a camera sees once the render callbacks have run, and the immediate draws of `Graphics`; set by a
// window front end, absent headless.
class IRenderBackend {
public:
    virtual ~IRenderBackend() = default;
    virtual void DrawCamera(Camera& camera) = 0;
    // `destination` null: the active target.
    virtual void Blit(const Texture* /*source*/, RenderTexture* /*destination*/, const Material* /*material*/,
                      int /*pass*/) {}
    virtual void CopyTexture(const RenderTexture* /*source*/, RenderTexture* /*destination*/) {}
    virtual void DrawMeshNow(const Mesh& /*mesh*/, const Matrix4x4& /*matrix*/, int /*materialPass*/) {}
    virtual void SetRenderTarget(RenderTexture* /*target*/) {}
    virtual void ClearRenderTarget(bool /*clearDepth*/, bool /*clearColor*/) {}
    // Draws the renderers on `layerMask` that `camera` sees into the active target with `overrideMaterial`'s pass.
    virtual void DrawRenderers(Camera& /*camera*/, int /*layerMask*/, const Material* /*overrideMaterial*/,
                               int /*pass*/) {}
    // The texture was released or is going: what the backend keeps for it may go too.
    virtual void ReleaseRenderTexture(const RenderTexture* /*texture*/) {}
};

// Renderer 0 is the forward renderer that draws what a camera sees; a camera naming another renderer draws only
// that renderer's features (the mud's depth cameras).
//
// Renders every enabled camera in the loop's Render phase: base cameras by ascending depth (then enable order),
// each followed by the enabled overlays on its stack. Every camera rendered gets beginCameraRendering before and
// endCameraRendering after it is drawn, with or without a window.
class RenderPipelineManager {
public:
    static inline CameraRenderEvent beginCameraRendering;
    static inline CameraRenderEvent endCameraRendering;

    // Renders one camera now, outside the frame's order (reflection and depth cameras); its stack is not drawn.
    static void RenderSingleCamera(Camera* camera);
    // One frame of rendering; run by the player loop.
    static void RenderFrame();

    // The window front end sets it once it has a window and clears it before closing; starting an engine keeps it.
    static void SetBackend(IRenderBackend* b) { backend = b; }
    static IRenderBackend* Backend() { return backend; }
    // The features of renderer `index` (cameras pick theirs by `rendererIndex`); each is created once here.
    static void SetRendererFeatures(int index, std::vector<std::shared_ptr<RendererFeature>> features);
    // Cameras rendered so far (tests, diagnostics).
    static std::uint64_t RenderedCameraCount() { return renderedCameras; }
    static void ResetForTests();

private:
    static void RenderCamera(Camera* camera);
    static inline IRenderBackend* backend = nullptr;
    static inline std::uint64_t renderedCameras = 0;
    static inline std::vector<ObjectRef<Camera>> frameCameras;
    static inline std::vector<std::vector<std::shared_ptr<RendererFeature>>> renderers;
};

}  // namespace platform
