/*
 * Declares a behaviour that pairs a button with an icon image and its two sprites. Nothing here
 * links a click to the icon: code listening to OnClick has to call On or Off itself.
 */
#pragma once

#include <memory>

#include "platform/assets/FieldSet.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Sprite.h"

namespace game {

// A button whose icon shows one of two sprites.
class ToggleButton final : public platform::Behaviour {
public:
    static void Describe(platform::FieldSet<ToggleButton>& f);

    // `button` must be set before this is called, as it is dereferenced directly.
    platform::Button::ButtonClickedEvent& OnClick() { return button->OnClick(); }
    platform::Button* GetButton() const { return button; }
    platform::Image* ButtonImage() const;
    platform::Image* ToggleIconImage() const { return toggleIconImage; }
    void On();
    void Off();

private:
    platform::ObjectRef<platform::Button> button;
    platform::ObjectRef<platform::Image> toggleIconImage;
    std::shared_ptr<platform::Sprite> onSprite;
    std::shared_ptr<platform::Sprite> offSprite;
};

}  // namespace game
