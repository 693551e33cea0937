/*
 * A click on the object plays the sound whose id comes from the described soundId field; nothing
 * is remembered between clicks.
 */
#include "game/ui/widgets/ClickAudioPlayer.h"

#include "platform/assets/FieldDescription.h"

#include "game/services/sound/SoundUtility.h"

namespace game {

void ClickAudioPlayer::OnPointerClick(platform::PointerEventData&) {
    SoundUtility::PlaySound(soundId);
}

}  // namespace game

namespace game {

void ClickAudioPlayer::Describe(platform::FieldSet<ClickAudioPlayer>& f) {
    f.Field("soundId", &ClickAudioPlayer::soundId);
}

}  // namespace game
