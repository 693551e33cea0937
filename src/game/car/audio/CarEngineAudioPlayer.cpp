/*
 * Keeps the engine sound in step with the components present on the car. Attaching starts the idle
 * sound; each update then derives a status and swaps the sounds only if it differs from the stored
 * one, so a sound is not restarted every frame. The stored status names the sound started last.
 */
#include "game/car/audio/CarEngineAudioPlayer.h"

#include <stdexcept>
#include <string>

#include "game/car/driving/CarEngine.h"
#include "game/car/effects/CarNitrogenEffect.h"
#include "game/services/sound/SoundUtility.h"

namespace game {

int CarEngineAudioPlayer::SoundIdOf(EngineStatus status) {
    switch (status) {
        case EngineStatus::Idle:
        case EngineStatus::Run:
        case EngineStatus::Nitrogen:
            // The sound ids run in the order of the enum values: from 9 for Idle come 10 for Run
            // and 11 for Nitrogen. Reordering the enum would change which sound plays.
            return IdleSoundId + static_cast<int>(status);
    }
    throw std::out_of_range("status: " + std::to_string(static_cast<int>(status)));
}

void CarEngineAudioPlayer::OnComponentAttach() {
    EntityComponentBase::OnComponentAttach();
    currentEngineStatus = EngineStatus::Idle;
    SoundUtility::PlaySound(SoundIdOf(EngineStatus::Idle));
}

void CarEngineAudioPlayer::OnComponentDetach() {
    EntityComponentBase::OnComponentDetach();
    // Stopping all three needs no trust in the stored status.
    for (EngineStatus status : {EngineStatus::Idle, EngineStatus::Run, EngineStatus::Nitrogen})
        SoundUtility::StopSound(SoundIdOf(status));
}

void CarEngineAudioPlayer::OnEntityUpdate(float, float) {
    EngineStatus wanted = EngineStatus::Idle;
    // Nitrogen is tested first because the engine component can be present at the same time and
    // would otherwise win.
    if (GetEntityComponent<CarNitrogenEffect>(CarNitrogenEffect::UniqueId()))
        wanted = EngineStatus::Nitrogen;
    else if (GetEntityComponent<CarEngine>(CarEngine::UniqueId()))
        wanted = EngineStatus::Run;
    if (wanted == currentEngineStatus) return;
    SoundUtility::StopSound(SoundIdOf(currentEngineStatus));
    SoundUtility::PlaySound(SoundIdOf(wanted));
    currentEngineStatus = wanted;
}

}  // namespace game
