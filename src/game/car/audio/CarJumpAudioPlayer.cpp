/*
 * Keeps a flag that a jump event raises and the first update with no wheel on the ground lowers.
 * The event comes through the car's inner events, subscribed on attach and released on detach. No
 * sound is started here; the flag can be read from outside.
 */
#include "game/car/audio/CarJumpAudioPlayer.h"

#include "game/car/detectors/CarStableDetector.h"
#include "game/core/events/OnCarJumpInnerEventArgs.h"

namespace game {

void CarJumpAudioPlayer::OnComponentAttach() {
    EntityComponentBase::OnComponentAttach();
    needPlayAudio = false;
    OwnerEntityType()->SubscribeEntityInnerEvent(OnCarJumpInnerEventArgs::UniqueId(),
                                                 platform::EventHandler::Bind<&CarJumpAudioPlayer::OnCarJumped>(this));
}

void CarJumpAudioPlayer::OnComponentDetach() {
    EntityComponentBase::OnComponentDetach();
    // Binds the same method and object as the subscription did, so that the two handlers
    // correspond.
    OwnerEntityType()->UnSubscribeEntityInnerEvent(
        OnCarJumpInnerEventArgs::UniqueId(), platform::EventHandler::Bind<&CarJumpAudioPlayer::OnCarJumped>(this));
}

void CarJumpAudioPlayer::OnCarJumped(void*, const platform::GameEventArgs&) {
    needPlayAudio = true;
}

void CarJumpAudioPlayer::OnEntityUpdate(float, float) {
    auto* detector = GetEntityComponent<CarStableDetector>(CarStableDetector::UniqueId());
    // Wheels may still touch the ground in the frames right after the jump event, and the flag
    // stays up through them.
    if (needPlayAudio && detector && !detector->HaveWheelGrounded()) needPlayAudio = false;
}

}  // namespace game
