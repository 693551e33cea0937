#include "game/ui/widgets/ToggleButton.h"

#include "platform/ui/Image.h"

namespace game {

platform::Image* ToggleButton::ButtonImage() const {
    return button ? button->GetComponent<platform::Image>() : nullptr;
}

void ToggleButton::On() {
    if (toggleIconImage) toggleIconImage->SetSprite(onSprite);
}

void ToggleButton::Off() {
    if (toggleIconImage) toggleIconImage->SetSprite(offSprite);
}

}  // namespace game
