/*
 * Resolves a sound id to its entry in the loaded set and hands that entry to the sound system. The
 * set is static state shared by all callers, while the system is looked up afresh on each call, so
 * no caller has to hold either.
 */
#include "game/services/sound/SoundUtility.h"

#include "game/core/utility/ResourceUtility.h"
#include "game/services/sound/SoundSystem.h"

namespace game {

platform::Task<> SoundUtility::InitialLoadAsync() {
    // Assigned only once the load has delivered, so a load that throws leaves the previous set in
    // place.
    soundResourceSet = co_await ResourceUtility::LoadAssetAsync<game::SoundResourceSet>(SoundSetAssetPath);
}

const SoundProperty* SoundUtility::Find(int soundId) {
    return soundResourceSet ? soundResourceSet->GetAudio(soundId) : nullptr;
}

void SoundUtility::PlaySound(int soundId) {
    const SoundProperty* entry = Find(soundId);
    SoundSystem* system = SoundSystem::Get();
    if (entry && system) system->Play(entry);
}

void SoundUtility::StopSound(int soundId) {
    const SoundProperty* entry = Find(soundId);
    SoundSystem* system = SoundSystem::Get();
    if (entry && system) system->StopPlay(entry);
}

GameAudioSourceEntity* SoundUtility::ObtainSetupAudioSource(int soundId) {
    const SoundProperty* entry = Find(soundId);
    SoundSystem* system = SoundSystem::Get();
    return entry && system ? system->ObtainAudioSource(entry) : nullptr;
}

void SoundUtility::ReleaseObtainedAudioSource(GameAudioSourceEntity* source) {
    SoundSystem* system = SoundSystem::Get();
    if (source && system) system->ReleaseObtainedAudioSource(source);
}

}  // namespace game
