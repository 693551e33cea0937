#pragma once

#include <memory>
#include <vector>

#include "platform/assets/FieldSet.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/Behaviour.h"

namespace platform {

// Plays a clip. Playback time advances every frame by the unscaled frame time times the pitch (sound does not stop
// with the game's time scale), so a silent headless device still plays each clip for its length: `isPlaying()`
// turns false once a non-looping clip has run out. Disabling the source stops it; enabling it plays the clip when
// `playOnAwake` is set.
class AudioSource final : public Behaviour {
public:
    std::shared_ptr<AudioClip> clip;
    float volume = 1.0f;  // 0..1
    float pitch = 1.0f;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = true;
    float spatialBlend = 0.0f;  // 0: 2D
    int priority = 128;
    bool ignoreListenerPause = false;

    void Play();
    void Stop();
    void Pause();
    void UnPause();
    // Plays a clip once over whatever plays now, at volume × volumeScale; Stop() ends these too.
    void PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1.0f);

    // False while paused.
    bool isPlaying() const { return !paused && (playing || !oneShots.empty()); }
    // How many times Play() was called: a mixer tells a restart from a sound that goes on.
    unsigned PlayCount() const { return playCount; }
    // Seconds into the clip.
    float time() const { return playTime; }
    void SetTime(float seconds);
    // What the listener hears of the clip: 0 when muted.
    float EffectiveVolume() const;

    ~AudioSource() override;
    void OnEnable() override;
    void OnDisable() override;

    static void Describe(FieldSet<AudioSource>& f);

    // Advances every enabled source; run once per frame by the player loop.
    static void AdvanceAll(float unscaledDeltaTime);
    static const std::vector<AudioSource*>& EnabledSources() { return enabledSources; }

private:
    struct OneShot {
        std::shared_ptr<AudioClip> clip;
        float volumeScale;
        float remaining;
    };
    void Advance(float dt);

    static inline std::vector<AudioSource*> enabledSources;
    bool playing = false;
    bool paused = false;
    float playTime = 0.0f;
    unsigned playCount = 0;
    std::vector<OneShot> oneShots;
};

}  // namespace platform
