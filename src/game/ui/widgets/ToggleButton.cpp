/*
 * Swaps an icon between an on and an off sprite when told to. It stores no on/off state, so the
 * caller has to keep track of it.
 */
#include "game/ui/widgets/ToggleButton.h"

#include "platform/assets/FieldDescription.h"

#include "platform/ui/graphics/Image.h"

namespace game {

platform::Image* ToggleButton::ButtonImage() const {
    // Looked up on the button's object at each call; null when no button is set.
    return button ? button->GetComponent<platform::Image>() : nullptr;
}

void ToggleButton::On() {
    if (toggleIconImage) toggleIconImage->SetSprite(onSprite);
}

void ToggleButton::Off() {
    if (toggleIconImage) toggleIconImage->SetSprite(offSprite);
}

}  // namespace game

namespace game {

void ToggleButton::Describe(platform::FieldSet<ToggleButton>& f) {
    f.Field("button", &ToggleButton::button)
        .Field("toggleIconImage", &ToggleButton::toggleIconImage)
        .Field("onSprite", &ToggleButton::onSprite)
        .Field("offSprite", &ToggleButton::offSprite);
}

}  // namespace game
