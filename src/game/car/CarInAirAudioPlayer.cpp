/*
 * Plays the in-air sound for as long as it is attached, and removes itself after landing.
 */
#include "game/car/CarInAirAudioPlayer.h"

#include "game/car/CarStableDetector.h"
#include "game/core/utility/SoundUtility.h"

namespace game {

void CarInAirAudioPlayer::OnComponentAttach() {
    EntityComponentBase::OnComponentAttach();
    timer = 0.0f;
    SoundUtility::PlaySound(InAirSoundId);
}

void CarInAirAudioPlayer::OnComponentDetach() {
    EntityComponentBase::OnComponentDetach();
    SoundUtility::StopSound(InAirSoundId);
}

void CarInAirAudioPlayer::OnEntityUpdate(float elapseSeconds, float) {
    timer += elapseSeconds;
    auto* detector = GetEntityComponent<CarStableDetector>(CarStableDetector::UniqueId());
    // A wheel on the ground is not enough: after a very short hop the sound still runs for
    // MinPlaySeconds.
    if (detector && detector->HaveWheelGrounded() && timer >= MinPlaySeconds) RemoveSelf();
}

}  // namespace game
