/*
 * Gives a form a live 3D picture by pointing a camera at a render texture that a raw image
 * displays. Opening creates the texture at the image's size, hands it to both camera and image,
 * then fits the camera; closing detaches both before dropping it. The fit works in world space, so
 * it has to run again when the image moves or changes size.
 */
#include "game/ui/rendering/UIPerspectiveCamera.h"

#include <cmath>

#include "platform/assets/FieldDescription.h"

#include "game/ui/UIUtility.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTexture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/graphics/RawImage.h"

namespace game {

void UIPerspectiveCamera::Bind(platform::Canvas* canvas, platform::Camera* eye, platform::RawImage* image) {
    formCanvas = canvas;
    camera = eye;
    renderTargetImage = image;
}

void UIPerspectiveCamera::OnInit(void* userData) {
    StaticUIElement::OnInit(userData);
    if (camera) {
        camera->clearFlags = platform::CameraClearFlags::SolidColor;
        // Alpha 0 leaves the texture transparent wherever the camera draws nothing.
        camera->backgroundColor = platform::Color(0, 0, 0, 0);
    }
}

void UIPerspectiveCamera::OnOpen(const std::any& userData) {
    StaticUIElement::OnOpen(userData);
    if (!camera || !renderTargetImage) return;
    const platform::Rect r = renderTargetImage->GetRectTransform()->GetRect();
    const platform::Camera* ui = UIUtility::UICamera();
    // The viewport width scales both sides: a 401 by 300 image at 0.5 gives 200.5 by 150, rounded
    // to 200 by 150.
    const float s = ui ? ui->rect.width : 1.0f;
    // Halves round to the even neighbour.
    const int w = static_cast<int>(std::nearbyint(r.width * s)), h = static_cast<int>(std::nearbyint(r.height * s));
    // An image not laid out yet can measure 0, so each side is held to at least 1 pixel.
    renderTexture = std::make_shared<platform::RenderTexture>(std::max(w, 1), std::max(h, 1), 32);
    renderTexture->SetName((formCanvas ? formCanvas->gameObject()->Name() : std::string()) + "'s perspective camera");
    renderTexture->Create();
    camera->targetTexture = renderTexture;
    camera->SetEnabled(true);
    camera->renderType = platform::CameraRenderType::Base;
    renderTargetImage->SetTexture(renderTexture);
    CameraAlignToImage();
}

void UIPerspectiveCamera::OnClose() {
    if (camera) {
        camera->SetEnabled(false);
        camera->targetTexture.reset();
    }
    if (renderTargetImage) renderTargetImage->SetTexture(nullptr);
    if (renderTexture) renderTexture->Release();
    renderTexture.reset();
    StaticUIElement::OnClose();
}

void UIPerspectiveCamera::CameraAlignToImage() {
    if (!camera || !renderTargetImage || !formCanvas) return;
    platform::Transform* eye = camera->transform();
    const platform::Vector3 image = renderTargetImage->transform()->Position();
    // Only x and y follow the image; z keeps the camera's own distance, which the angle below
    // depends on.
    eye->SetPosition({image.x, image.y, eye->Position().z});
    eye->SetRotation(platform::Quaternion::LookRotation({0, 0, 1}, {0, 1, 0}));
    const float d = std::fabs(eye->Position().z - image.z);
    const float height =
        renderTargetImage->GetRectTransform()->GetRect().height * formCanvas->transform()->LossyScale().y;
    // Half the height over the distance gives half the angle: height 10 at distance 5 is atan2(5,
    // 5) = 45 degrees, so the field of view is 90.
    camera->fieldOfView = 2.0f * std::atan2(height * 0.5f, d) * platform::Mathf::Rad2Deg;
    // Anything behind the image's plane is clipped.
    camera->farClipPlane = d;
}

void UIPerspectiveCamera::Describe(platform::FieldSet<UIPerspectiveCamera>& f) {
    f.Base<StaticUIElement>()
        .Field("formCanvas", &UIPerspectiveCamera::formCanvas)
        .Field("camera", &UIPerspectiveCamera::camera)
        .Field("renderTargetImage", &UIPerspectiveCamera::renderTargetImage);
}

}  // namespace game
