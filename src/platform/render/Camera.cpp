/*
 * Derives a camera's view and projection matrices and converts points between world, viewport and
 * screen space. The matrices are rebuilt on request from the transform and the lens fields unless
 * a custom one is set, so there is no cache to refresh after a change. The world conversions rest
 * on these matrices, while the screen conversions need just the viewport rect and the size of the
 * target. A static list of enabled cameras, kept by the enable, disable and destroy steps, serves
 * the tag lookup.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "platform/assets/FieldDescription.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/RoomForAll.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Mathf.h"

namespace platform {

// An override above zero wins. With no pixel height the ratio falls back to 1, which keeps a
// division by zero out of the projection.
float Camera::Aspect() const {
    if (aspectOverride > 0.0f) return aspectOverride;
    const int h = PixelHeight();
    return h > 0 ? static_cast<float>(PixelWidth()) / static_cast<float>(h) : 1.0f;
}

int Camera::PixelWidth() const {
    const int w = targetTexture ? targetTexture->width : Screen::Width();
    // Adding 0.5 before the cast rounds to the nearest pixel: half of a 101 pixel target is 50.5
    // and becomes 51.
    return static_cast<int>(static_cast<float>(w) * rect.width + 0.5f);
}

int Camera::PixelHeight() const {
    const int h = targetTexture ? targetTexture->height : Screen::Height();
    return static_cast<int>(static_cast<float>(h) * rect.height + 0.5f);
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    if (customWorldToCamera) return worldToCamera;
    const Transform* t = transform();
    // The pose is taken with unit scale, so scaling the camera's object doesn't stretch the view.
    // The z flip comes after the inverse: a point 5 units ahead has z = 5 in the transform's space
    // and -5 in camera space.
    return Matrix4x4::Scale({1, 1, -1}) * Matrix4x4::TRS(t->Position(), t->Rotation(), Vector3::one()).Inverse();
}

Matrix4x4 Camera::projectionMatrix() const {
    if (customProjection) return projection;
    const float aspect = Aspect();
    if (orthographic)
        return Matrix4x4::Ortho(-orthographicSize * aspect, orthographicSize * aspect, -orthographicSize,
                                orthographicSize, nearClipPlane, farClipPlane);
    return Matrix4x4::Perspective(fieldOfView, aspect, nearClipPlane, farClipPlane);
}

// Only the depth row changes, so points keep their place in the image. The new row is k * plane -
// row3, which gives clip z = -w for points on the plane, the near limit.
Matrix4x4 Camera::CalculateObliqueMatrix(Vector4 plane) const {
    Matrix4x4 p = projectionMatrix();
    auto sign = [](float v) { return v > 0.0f ? 1.0f : (v < 0.0f ? -1.0f : 0.0f); };
    // The frustum's far corner on the plane's positive side, taken back to camera space. Its clip
    // w is 1, so scaling the plane to yield 2 there makes the new depth 2 - 1 = 1, the far limit.
    const Vector4 q = p.Inverse() * Vector4(sign(plane.x), sign(plane.y), 1.0f, 1.0f);
    const float d = plane.x * q.x + plane.y * q.y + plane.z * q.z + plane.w * q.w;
    // A plane passing through that corner leaves no finite scale, so the ordinary projection is
    // returned.
    if (std::fabs(d) < 1e-12f) return p;
    const float k = 2.0f / d;
    const Vector4 row3 = p.GetRow(3);
    p.SetRow(2, Vector4(plane.x * k - row3.x, plane.y * k - row3.y, plane.z * k - row3.z, plane.w * k - row3.w));
    return p;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Matrix4x4 view = worldToCameraMatrix();
    const Vector3 cam = view.MultiplyPoint3x4(world);
    const Vector4 clip = projectionMatrix() * Vector4(cam.x, cam.y, cam.z, 1.0f);
    // A point with clip w of 0 has no perspective image; dividing by 1 instead keeps the result
    // finite.
    const float w = clip.w != 0.0f ? clip.w : 1.0f;
    return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, -cam.z};
}

// Unprojects the viewport position at clip depths -1 and 1, then moves along that line to the
// requested distance. With ends at distances 1 and 11, a z of 6 gives a factor of 0.5. The factor
// isn't clamped, so distances outside the clip planes work too.
Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
    const Matrix4x4 inverse = (projectionMatrix() * worldToCameraMatrix()).Inverse();
    const float x = v.x * 2.0f - 1.0f, y = v.y * 2.0f - 1.0f;
    const Vector3 a = inverse.MultiplyPoint({x, y, -1.0f}), b = inverse.MultiplyPoint({x, y, 1.0f});
    const Matrix4x4 view = worldToCameraMatrix();
    const float da = -view.MultiplyPoint3x4(a).z, db = -view.MultiplyPoint3x4(b).z;
    if (std::fabs(db - da) < 1e-12f) return a;
    return Vector3::LerpUnclamped(a, b, (v.z - da) / (db - da));
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
    const float w = static_cast<float>(targetTexture ? targetTexture->width : Screen::Width());
    const float h = static_cast<float>(targetTexture ? targetTexture->height : Screen::Height());
    return {(rect.x + v.x * rect.width) * w, (rect.y + v.y * rect.height) * h, v.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
    const float w = static_cast<float>(targetTexture ? targetTexture->width : Screen::Width());
    const float h = static_cast<float>(targetTexture ? targetTexture->height : Screen::Height());
    const float rw = rect.width * w, rh = rect.height * h;
    // Inverse of ViewportToScreenPoint: with a rect starting at 0.5 and 0.5 wide on 800 pixels, x
    // = 600 gives (600 - 400) / 400 = 0.5. An empty rect gives 0 rather than dividing by zero.
    return {rw > 0.0f ? (s.x - rect.x * w) / rw : 0.0f, rh > 0.0f ? (s.y - rect.y * h) / rh : 0.0f, s.z};
}

Camera* Camera::main() {
    for (Camera* c : enabledCameras)
        if (c->CompareTag("MainCamera")) return c;
    return nullptr;
}

// Never left in the list of enabled ones, however the object went.
Camera::Camera() {
    RoomForAll(enabledCameras, ++existingCameras);
}

Camera::~Camera() {
    --existingCameras;
    enabledCameras.erase(std::remove(enabledCameras.begin(), enabledCameras.end(), this), enabledCameras.end());
    // The list and the current camera are raw pointers, so both must let go of this one before its
    // memory does.
    if (current == this) current = nullptr;
}

void Camera::OnEnable() {
    // The check keeps a repeated enable from listing the camera twice. Appending preserves enable
    // order, which decides the winner in main().
    if (std::find(enabledCameras.begin(), enabledCameras.end(), this) == enabledCameras.end())
        enabledCameras.push_back(this);
}

void Camera::OnDisable() {
    enabledCameras.erase(std::remove(enabledCameras.begin(), enabledCameras.end(), this), enabledCameras.end());
    if (current == this) current = nullptr;
}

}  // namespace platform

namespace platform {

// The viewport rect, target texture, layer cull distances and matrix overrides are not registered
// here.
void Camera::Describe(FieldSet<Camera>& f) {
    f.Field("depth", &Camera::depth)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("clearFlags", &Camera::clearFlags)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("orthographic", &Camera::orthographic)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("cameraType", &Camera::cameraType)
        .Field("renderType", &Camera::renderType)
        .Field("cameraStack", &Camera::cameraStack)
        .Field("rendererIndex", &Camera::rendererIndex)
        .Field("allowHDR", &Camera::allowHDR)
        .Field("allowMSAA", &Camera::allowMSAA)
        .Field("renderShadows", &Camera::renderShadows)
        .Field("requiresDepthTexture", &Camera::requiresDepthTexture)
        .Field("requiresOpaqueTexture", &Camera::requiresOpaqueTexture)
        .Field("renderPostProcessing", &Camera::renderPostProcessing);
}

}  // namespace platform
