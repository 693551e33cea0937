/*
 * Plays one sound from attach to detach, and removes itself once a wheel is grounded and the
 * minimum time has passed.
 */
#include "game/car/audio/CarInAirAudioPlayer.h"

#include "game/car/detectors/CarStableDetector.h"
#include "game/services/sound/SoundUtility.h"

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
    // The time test keeps a wheel still on the ground just after attaching from ending the sound
    // at once. Without a detector the component stays on.
    if (detector && detector->HaveWheelGrounded() && timer >= MinPlaySeconds) RemoveSelf();
}

}  // namespace game
