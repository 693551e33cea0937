#pragma once

#include "platform/assets/FieldSet.h"
#include "platform/engine/Behaviour.h"
#include "platform/ui/events/EventHandlers.h"

namespace game {

// Plays a sound when its object is tapped.
class ClickAudioPlayer final : public platform::Behaviour, public platform::IPointerClickHandler {
public:
    static void Describe(platform::FieldSet<ClickAudioPlayer>& f);

    int SoundId() const { return soundId; }
    void OnPointerClick(platform::PointerEventData& eventData) override;

private:
    int soundId = 0;
};

}  // namespace game
