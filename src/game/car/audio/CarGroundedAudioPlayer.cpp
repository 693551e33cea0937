/*
 * Plays the landing sound when a wheel touches the ground after a time with none on it. The flag
 * carries this from frame to frame: a frame without ground contact sets it, and the first one with
 * contact clears it, whether or not the sound was played.
 */
#include "game/car/audio/CarGroundedAudioPlayer.h"

#include "game/car/detectors/CarStableDetector.h"
#include "game/data/settings/SettingUtility.h"
#include "game/data/settings/SoundSetting.h"
#include "game/services/sound/SoundUtility.h"
#include "platform/engine/math/Mathf.h"
#include "platform/physics/Rigidbody.h"

namespace game {

void CarGroundedAudioPlayer::OnComponentAttach() {
    EntityComponentBase::OnComponentAttach();
    isInAir = false;
}

void CarGroundedAudioPlayer::OnEntityUpdate(float, float) {
    auto* detector = GetEntityComponent<CarStableDetector>(CarStableDetector::UniqueId());
    if (!detector) return;
    if (!detector->HaveWheelGrounded()) {
        isInAir = true;
        return;
    }
    if (!isInAir) return;
    const float vy = OwnerEntityType()->Rigidbody()->Velocity().y;
    const auto* sound = Utility::SettingUtility::SoundSetting();
    const float minSpeed = sound ? sound->GroundedAudioRequiresMinGroundedSpeed() : 5.0f;
    // Only downward speed counts. With the fallback limit of 5, a vertical speed of -6 or exactly
    // -5 plays the sound, while -4 or +6 stays silent.
    if (vy < 0.0f && platform::Mathf::Abs(vy) >= minSpeed) SoundUtility::PlaySound(LandingSoundId);
    isInAir = false;
}

}  // namespace game
