#include "game/services/sound/GameAudioSourceEntity.h"

#include "platform/tween/Tweens.h"

namespace game {

// Fades run on unscaled time like the sources themselves, so a sound stopped while a hint holds the game at time
// scale 0 still fades out and stops.

void GameAudioSourceEntity::SetSoundProperty(const game::SoundProperty* property) {
    soundProperty = property;
    platform::AudioSource* source = AudioSource();
    if (!source) return;
    source->clip = property ? property->Clip() : nullptr;
    source->volume = Volume();
    source->loop = property && property->IsLoop();
}

bool GameAudioSourceEntity::IsPlaying() const {
    platform::AudioSource* source = AudioSource();
    return source && source->isPlaying();
}

std::shared_ptr<platform::AudioClip> GameAudioSourceEntity::Clip() const {
    platform::AudioSource* source = AudioSource();
    return source ? source->clip : nullptr;
}

float GameAudioSourceEntity::Volume() const {
    if (overrideVolume) return *overrideVolume;
    return soundProperty ? soundProperty->Volume() : 1.0f;
}

void GameAudioSourceEntity::Play() {
    platform::AudioSource* source = AudioSource();
    if (!source) return;
    platform::Tweens::Kill(source);
    const float fadeIn = soundProperty ? soundProperty->FadeInTime() : 0.0f;
    if (fadeIn > 0.0f) {
        source->volume = 0.0f;
        platform::Tweens::Fade(source, Volume(), fadeIn).SetUpdate(true);
    } else {
        source->volume = Volume();
    }
    source->Play();
}

void GameAudioSourceEntity::Stop() {
    platform::AudioSource* source = AudioSource();
    if (!source || !source->isPlaying()) return;
    platform::Tweens::Kill(source);
    const float fadeOut = soundProperty ? soundProperty->FadeOutTime() : 0.0f;
    if (fadeOut > 0.0f) {
        // The fade is tied to the source's life: it ends quietly, never completing, once the source is gone. So the
        // plain pointer is safe, and the closure fits in the function without an allocation.
        platform::Tweens::Fade(source, 0.0f, fadeOut).SetUpdate(true).OnComplete([source] { source->Stop(); });
    } else {
        source->Stop();
    }
}

void GameAudioSourceEntity::OverrideVolume(std::optional<float> volume) {
    overrideVolume = volume;
    if (platform::AudioSource* source = AudioSource()) source->volume = Volume();
}

}  // namespace game
