/*
 * Tracks playback as time only: a source holds one main clip with a position, plus any number of
 * one-shots with their time left. Enabling adds the source to a static list, which the per-frame
 * advance walks; disabling or destroying removes it. Pause freezes the main clip and the one-shots
 * together, while stopping clears both.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/assets/FieldDescription.h"
#include "platform/audio/AudioListener.h"

namespace platform {

// Restarts from the beginning even if already playing. The count rises without a clip too, and
// running one-shots are left alone.
void AudioSource::Play() {
    paused = false;
    playTime = 0.0f;
    playing = clip != nullptr;
    ++playCount;
}

void AudioSource::Stop() {
    playing = false;
    paused = false;
    playTime = 0.0f;
    oneShots.clear();
}

void AudioSource::Pause() {
    // An idle source is not marked as paused.
    if (playing || !oneShots.empty()) paused = true;
}

void AudioSource::UnPause() {
    paused = false;
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
    if (!oneShot || !IsActiveAndEnabled()) return;
    // Read before the move below empties the pointer.
    const float remaining = oneShot->Length();
    oneShots.push_back({std::move(oneShot), volumeScale, remaining});
}

void AudioSource::SetTime(float seconds) {
    const float length = clip ? clip->Length() : 0.0f;
    playTime = std::clamp(seconds, 0.0f, length);
}

float AudioSource::EffectiveVolume() const {
    return mute ? 0.0f : std::clamp(volume, 0.0f, 1.0f) * AudioListener::Volume();
}

// Never left in the list of enabled ones, however the object went.
AudioSource::~AudioSource() {
    enabledSources.erase(std::remove(enabledSources.begin(), enabledSources.end(), this), enabledSources.end());
}

void AudioSource::OnEnable() {
    // A duplicate entry would advance the source twice per frame.
    if (std::find(enabledSources.begin(), enabledSources.end(), this) == enabledSources.end())
        enabledSources.push_back(this);
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    Stop();
    enabledSources.erase(std::remove(enabledSources.begin(), enabledSources.end(), this), enabledSources.end());
}

void AudioSource::Advance(float dt) {
    if (paused || (AudioListener::Paused() && !ignoreListenerPause)) return;
    // A negative pitch counts as 0 and holds the position.
    const float step = dt * std::max(pitch, 0.0f);
    if (playing) {
        const float length = clip ? clip->Length() : 0.0f;
        playTime += step;
        if (!clip) {
            playing = false;
            playTime = 0.0f;
        } else if (playTime >= length) {
            if (loop && length > 0.0f) {
                // Keeps the overshoot so loops stay in time: 2.25 in a 2-second clip becomes 0.25.
                playTime = std::fmod(playTime, length);
            } else if (!loop) {
                playing = false;
                playTime = 0.0f;
            } else {
                // A looping clip of zero length stays at 0 and keeps playing; fmod by zero would
                // give NaN.
                playTime = 0.0f;
            }
        }
    }
    for (OneShot& s : oneShots)
        s.remaining -= step;
    oneShots.erase(
        std::remove_if(oneShots.begin(), oneShots.end(), [](const OneShot& s) { return s.remaining <= 0.0f; }),
        oneShots.end());
}

void AudioSource::AdvanceAll(float unscaledDeltaTime) {
    for (std::size_t i = 0; i < enabledSources.size(); ++i)
        enabledSources[i]->Advance(unscaledDeltaTime);
}

}  // namespace platform

namespace platform {

void AudioSource::Describe(FieldSet<AudioSource>& f) {
    f.Field("clip", &AudioSource::clip)
        .Field("volume", &AudioSource::volume)
        .Field("pitch", &AudioSource::pitch)
        .Field("loop", &AudioSource::loop)
        .Field("mute", &AudioSource::mute)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Field("spatialBlend", &AudioSource::spatialBlend)
        .Field("priority", &AudioSource::priority);
}

}  // namespace platform
