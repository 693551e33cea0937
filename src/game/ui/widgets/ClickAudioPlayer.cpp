#include "game/ui/widgets/ClickAudioPlayer.h"

#include "game/core/utility/SoundUtility.h"

namespace game {

void ClickAudioPlayer::OnPointerClick(platform::PointerEventData&) {
    SoundUtility::PlaySound(soundId);
}

}  // namespace game
