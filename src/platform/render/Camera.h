#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/assets/FieldSet.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector3.h"
#include "platform/render/Matrix4x4.h"
#include "platform/render/RenderTexture.h"

namespace platform {

enum class CameraClearFlags : std::uint8_t { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };
enum class CameraType : std::uint8_t { Game = 1, SceneView = 2, Preview = 4, Reflection = 16 };
// A base camera clears and draws; the overlays on its stack draw after it into the same target without a colour
// clear. An overlay on no enabled base's stack draws nothing.
enum class CameraRenderType : std::uint8_t { Base = 0, Overlay = 1 };

// A camera's view and where it draws. Enabled cameras render every frame by ascending depth, headless too: the
// render callbacks run for each (see RenderPipelineManager).
class Camera : public Behaviour {
public:
    float depth = 0.0f;
    int cullingMask = -1;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 0.0f};
    float fieldOfView = 60.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    Rect rect{0, 0, 1, 1};  // normalised viewport
    std::shared_ptr<RenderTexture> targetTexture;
    CameraType cameraType = CameraType::Game;
    CameraRenderType renderType = CameraRenderType::Base;
    std::vector<ObjectRef<Camera>> cameraStack;
    int rendererIndex = 0;  // which renderer's features run for this camera
    bool allowHDR = true;
    bool allowMSAA = true;
    bool renderShadows = true;
    bool requiresDepthTexture = false;
    bool requiresOpaqueTexture = false;
    bool renderPostProcessing = false;
    // Per-layer far distances (0 = the far plane), spherical or planar.
    std::array<float, 32> layerCullDistances{};
    bool layerCullSpherical = false;

    // Width over height of what the camera draws: its target or its viewport on the screen, unless set.
    float Aspect() const;
    void SetAspect(float a) { aspectOverride = a; }
    void ResetAspect() { aspectOverride = 0.0f; }
    int PixelWidth() const;
    int PixelHeight() const;

    // World to camera space: camera space is right-handed and looks down -z, as graphics APIs expect. Settable
    // (mirrored reflection views); Reset goes back to following the transform.
    Matrix4x4 worldToCameraMatrix() const;
    void SetWorldToCameraMatrix(const Matrix4x4& m) {
        worldToCamera = m;
        customWorldToCamera = true;
    }
    void ResetWorldToCameraMatrix() { customWorldToCamera = false; }
    Matrix4x4 cameraToWorldMatrix() const { return worldToCameraMatrix().Inverse(); }
    // From the field of view or orthographic size, the aspect and the clip planes, unless set.
    Matrix4x4 projectionMatrix() const;
    void SetProjectionMatrix(const Matrix4x4& m) {
        projection = m;
        customProjection = true;
    }
    void ResetProjectionMatrix() { customProjection = false; }
    // The projection with its near plane replaced by `clipPlane` (camera space: normal and distance), for views
    // that must not draw below a mirror.
    Matrix4x4 CalculateObliqueMatrix(Vector4 clipPlane) const;

    // Viewport points: x and y 0..1 across the camera's rect, z the distance in front of the camera. Screen points
    // are the same in pixels.
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }
    Vector3 ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;

    // The first enabled camera tagged "MainCamera", or null.
    static Camera* main();
    // Enabled cameras on active objects, in the order they were enabled.
    static const std::vector<Camera*>& AllCameras() { return enabledCameras; }
    // The camera being rendered right now (inside the render callbacks), or null.
    static Camera* Current() { return current; }

    static void Describe(FieldSet<Camera>& f);

    Camera();
    ~Camera() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderPipelineManager;
    static inline std::vector<Camera*> enabledCameras;
    static inline std::size_t existingCameras = 0;
    static inline Camera* current = nullptr;
    float aspectOverride = 0.0f;
    Matrix4x4 worldToCamera;
    Matrix4x4 projection;
    bool customWorldToCamera = false;
    bool customProjection = false;
};

}  // namespace platform
