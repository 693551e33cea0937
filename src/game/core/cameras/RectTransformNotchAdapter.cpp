/*
 * Stretches the panel over its parent, then insets it by the safe area, and does nothing on
 * screens without a notch.
 */
#include "game/core/cameras/RectTransformNotchAdapter.h"

#include "platform/assets/FieldDescription.h"

#include "game/core/utility/CommonUtility.h"
#include "platform/engine/Screen.h"
#include "platform/ui/RectTransform.h"

namespace game {

void RectTransformNotchAdapter::Awake() {
    if (!Utility::CommonUtility::ScreenHaveNotch()) return;
    auto* rect = GetComponent<platform::RectTransform>();
    if (!rect) return;
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    // Safe-area pixels to the panel's units, read once the panel spans its parent.
    const float screenHeight = static_cast<float>(platform::Screen::Height());
    const float k = rect->GetRect().height / screenHeight;
    const platform::Rect safe = platform::Screen::SafeArea();
    // With a 2400 px screen, a 1200 unit panel and a safe area at y 60 of height 2240, k is 0.5:
    // the bottom moves up 30 and the top down 0.5 * (2400 - 2240 - 60) = 50.
    rect->SetOffsetMin({0.0f, safe.y * k});
    rect->SetOffsetMax({0.0f, -k * (screenHeight - safe.height - safe.y)});
}

}  // namespace game

namespace game {

void RectTransformNotchAdapter::Describe(platform::FieldSet<RectTransformNotchAdapter>&) {}

}  // namespace game
