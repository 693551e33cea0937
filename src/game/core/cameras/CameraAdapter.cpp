/*
 * Narrows the camera's viewport once at wake-up, and only for a wide layout.
 */
#include "game/core/cameras/CameraAdapter.h"

#include "platform/assets/FieldDescription.h"

#include "game/core/utility/CommonUtility.h"
#include "platform/engine/Screen.h"
#include "platform/render/Camera.h"

namespace game {

void CameraAdapter::Awake() {
    auto* camera = GetComponent<platform::Camera>();
    if (!camera || !Utility::CommonUtility::IsWidthLayout()) return;
    // Fraction of the screen width that a 9:16 picture of full height takes: on 1920x1080 it is
    // 1080 * 0.5625 / 1920, about 0.316, leaving bars of about 0.342 each side.
    const float width =
        static_cast<float>(platform::Screen::Height()) * kLayoutAspect / static_cast<float>(platform::Screen::Width());
    camera->rect = platform::Rect((1.0f - width) / 2.0f, 0.0f, width, 1.0f);
}

}  // namespace game

namespace game {

void CameraAdapter::Describe(platform::FieldSet<CameraAdapter>&) {}

}  // namespace game
