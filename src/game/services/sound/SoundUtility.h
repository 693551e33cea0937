#pragma once

#include <memory>

#include "game/services/sound/GameAudioSourceEntity.h"
#include "game/services/sound/SoundResourceSet.h"
#include "platform/tasks/Task.h"

namespace game {

// The game's entry to sound: plays and stops sound-set entries by id. Before the set is loaded or the sound
// system exists, and for ids the set lacks, every call quietly does nothing.
class SoundUtility {
public:
    static constexpr const char* SoundSetAssetPath = "Sound/SoundSet.asset";

    // The loaded sound set, or null.
    static const game::SoundResourceSet* SoundResourceSet() { return soundResourceSet.get(); }

    // Loads the sound set; a failed load fails the task.
    static platform::Task<> InitialLoadAsync();

    static void PlaySound(int soundId);
    static void StopSound(int soundId);
    static void PlayButtonClickAudio() { PlaySound(0); }
    // A source set up for the sound and driven by the caller, or null.
    static GameAudioSourceEntity* ObtainSetupAudioSource(int soundId);
    static void ReleaseObtainedAudioSource(GameAudioSourceEntity* source);

    static void SetSoundResourceSetForTests(std::shared_ptr<game::SoundResourceSet> set) {
        soundResourceSet = std::move(set);
    }

private:
    static const SoundProperty* Find(int soundId);
    static inline std::shared_ptr<game::SoundResourceSet> soundResourceSet;
};

}  // namespace game
