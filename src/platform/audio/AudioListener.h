#pragma once

#include "platform/assets/FieldSet.h"
#include "platform/engine/Behaviour.h"

namespace platform {

// Where sound is heard. The volume and pause are global, for every source: at volume 0 sources still play
// (silently), while a pause holds their playback time.
class AudioListener final : public Behaviour {
public:
    static float Volume() { return volume; }
    static void SetVolume(float v) { volume = v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }
    static bool Paused() { return paused; }
    static void SetPaused(bool p) { paused = p; }
    static void ResetForTests() {
        volume = 1.0f;
        paused = false;
    }

    static void Describe(FieldSet<AudioListener>&);

private:
    static inline float volume = 1.0f;
    static inline bool paused = false;
};

}  // namespace platform
