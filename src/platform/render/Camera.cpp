#include "platform/render/Camera.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"

namespace platform {

float Camera::Aspect() const {
    if (aspectOverride > 0.0f) return aspectOverride;
    const int h = PixelHeight();
    return h > 0 ? static_cast<float>(PixelWidth()) / static_cast<float>(h) : 1.0f;
}

int Camera::PixelWidth() const {
    const int w = targetTexture ? targetTexture->width : Screen::Width();
    return static_cast<int>(static_cast<float>(w) * rect.width + 0.5f);
}

int Camera::PixelHeight() const {
    const int h = targetTexture ? targetTexture->height : Screen::Height();
    return static_cast<int>(static_cast<float>(h) * rect.height + 0.5f);
}

Camera* Camera::main() {
    for (Camera* c : enabledCameras)
        if (c->CompareTag("MainCamera")) return c;
    return nullptr;
}

void Camera::OnEnable() {
    if (std::find(enabledCameras.begin(), enabledCameras.end(), this) == enabledCameras.end())
        enabledCameras.push_back(this);
}

void Camera::OnDisable() {
    enabledCameras.erase(std::remove(enabledCameras.begin(), enabledCameras.end(), this), enabledCameras.end());
    if (current == this) current = nullptr;
}

}  // namespace platform
