#pragma once

#include <memory>

#include "game/ui/StaticUIElement.h"
#include "platform/engine/Object.h"

namespace platform {
class Camera;
class Canvas;
class RawImage;
class RenderTexture;
}  // namespace platform

namespace game {

// A 3D view inside a form: while the form is open, `camera` renders into a texture sized from the raw image (and
// the UI camera's viewport), which the image shows; the camera is fitted so that it frames the image's height at
// the image's plane.
class UIPerspectiveCamera final : public StaticUIElement {
public:
    static void Describe(platform::FieldSet<UIPerspectiveCamera>& f);

    platform::Camera* Camera() const { return camera; }
    platform::RawImage* RenderTargetImage() const { return renderTargetImage; }
    const std::shared_ptr<platform::RenderTexture>& RenderTexture() const { return renderTexture; }

    // What the form's template wires: the form's canvas, the 3D camera and the image that shows its picture.
    void Bind(platform::Canvas* canvas, platform::Camera* camera, platform::RawImage* image);

    void OnInit(void* userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose() override;
    // Fits the camera to the image again (nothing without a camera, an image or a canvas).
    void CameraAlignToImage();

private:
    platform::ObjectRef<platform::Canvas> formCanvas;
    platform::ObjectRef<platform::Camera> camera;
    platform::ObjectRef<platform::RawImage> renderTargetImage;
    std::shared_ptr<platform::RenderTexture> renderTexture;
};

}  // namespace game
