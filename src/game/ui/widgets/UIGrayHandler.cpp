/*
 * Switches a group of images and labels between a grey and a normal look. Awake records each
 * label's colour, and SetGray works from those records, not from the current colours, so repeated
 * calls give the same result.
 */
#include "game/ui/widgets/UIGrayHandler.h"

#include "platform/assets/FieldDescription.h"

#include "game/ui/UIUtility.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"

namespace game {

void UIGrayHandler::Awake() {
    if (labelTexts.empty()) return;
    originTextColors.clear();
    for (platform::Text* text : labelTexts)
        originTextColors.push_back(text ? text->GetColor() : platform::Color::white());
}

void UIGrayHandler::SetGray(bool isGray) {
    for (platform::Image* image : images)
        UIUtility::SetGray(image, isGray);
    // Until Awake has filled the colours, this loop changes no label.
    for (std::size_t i = 0; i < labelTexts.size() && i < originTextColors.size(); ++i) {
        platform::Text* text = labelTexts[i];
        if (!text) continue;
        const platform::Color origin = originTextColors[i];
        if (isGray) {
            // BT.601 luma.
            const float grey = 0.299f * origin.r + 0.587f * origin.g + 0.114f * origin.b;
            // Pure red (1, 0, 0) becomes 0.299 in all three channels; alpha is kept.
            text->SetColor(platform::Color(grey, grey, grey, origin.a));
        } else {
            text->SetColor(origin);
        }
    }
}

}  // namespace game

namespace game {

void UIGrayHandler::Describe(platform::FieldSet<UIGrayHandler>& f) {
    f.Field("images", &UIGrayHandler::images).Field("labelTexts", &UIGrayHandler::labelTexts);
}

}  // namespace game
