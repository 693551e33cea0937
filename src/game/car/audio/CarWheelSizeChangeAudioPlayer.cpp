/*
 * Plays a sound when the wheel scale differs from that of the previous frame, and stops it after
 * enough frames without a change. The timer is filled when the sound starts and runs down only in
 * still frames. Once the size control is gone, the component removes itself, and detaching stops
 * the sound.
 */
#include "game/car/audio/CarWheelSizeChangeAudioPlayer.h"

#include "game/car/wheels/CarWheelSizeControl.h"
#include "game/services/sound/SoundUtility.h"
#include "platform/engine/math/Mathf.h"

namespace game {

void CarWheelSizeChangeAudioPlayer::OnComponentAttach() {
    EntityComponentBase::OnComponentAttach();
    isAudioPlaying = false;
    timer = 0.0f;
    auto* control = GetEntityComponent<CarWheelSizeControl>(CarWheelSizeControl::UniqueId());
    // Starting from the present scale keeps the first update from taking the wheels' existing size
    // for a change.
    prevWheelScale = control ? control->CurrentWheelScale() : 0.0f;
}

void CarWheelSizeChangeAudioPlayer::OnComponentDetach() {
    EntityComponentBase::OnComponentDetach();
    SoundUtility::StopSound(WheelResizeSoundId);
    isAudioPlaying = false;
}

void CarWheelSizeChangeAudioPlayer::OnEntityUpdate(float elapseSeconds, float) {
    auto* control = GetEntityComponent<CarWheelSizeControl>(CarWheelSizeControl::UniqueId());
    if (!control) {
        RemoveSelf();
        return;
    }
    const float scale = control->CurrentWheelScale();
    const bool changed = !platform::Mathf::Approximately(scale, prevWheelScale);
    if (changed && !isAudioPlaying) {
        timer = StopDelay;
        isAudioPlaying = true;
        SoundUtility::PlaySound(WheelResizeSoundId);
    } else if (!changed && isAudioPlaying) {
        // With frames of 0.05 seconds, the delay of 0.2 lasts about four still frames. Short
        // pauses in the resizing therefore do not cut the sound at once.
        timer -= elapseSeconds;
        if (timer <= 0.0f) {
            isAudioPlaying = false;
            SoundUtility::StopSound(WheelResizeSoundId);
        }
    }
    prevWheelScale = scale;
}

}  // namespace game
