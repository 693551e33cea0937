#pragma once

#include <memory>
#include <optional>

#include "game/services/sound/SoundProperty.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Object.h"

namespace game {

// One pooled engine audio source and the sound-set entry it plays.
class GameAudioSourceEntity {
public:
    explicit GameAudioSourceEntity(platform::AudioSource* source) : audioSource(source) {}

    // Null once the source has been destroyed.
    platform::AudioSource* AudioSource() const { return audioSource.Get(); }
    const game::SoundProperty* SoundProperty() const { return soundProperty; }
    // Copies the entry's clip, volume and loop flag to the source.
    void SetSoundProperty(const game::SoundProperty* property);
    bool IsPlaying() const;
    std::shared_ptr<platform::AudioClip> Clip() const;
    // The override while set, else the entry's volume.
    float Volume() const;

    // Starts the clip, fading in over the entry's fade-in time.
    void Play();
    // Fades out over the entry's fade-out time, then stops; nothing when not playing.
    void Stop();
    // Sets or clears the override and applies the volume to the source at once.
    void OverrideVolume(std::optional<float> volume);

private:
    platform::ObjectRef<platform::AudioSource> audioSource;
    const game::SoundProperty* soundProperty = nullptr;
    std::optional<float> overrideVolume;
};

}  // namespace game
