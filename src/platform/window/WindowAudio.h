#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform {

class AudioClip;
class AudioSource;

// The speakers: an SDL2 audio device that mixes what the game's audio sources play (clip, volume with the
// listener's, pitch, loop, the listener's pause), clips (WAV, MP3) decoded once to the device's rate. The game's
// sounds are all two-dimensional, so there is no distance attenuation. The game's sources stay the truth: each
// frame the main thread hands the device the list of playing sources; the device thread only reads samples.
class WindowAudio {
public:
    // Null, with `error` set, when no sound device opens; the game then plays silently as headless.
    static std::unique_ptr<WindowAudio> Open(std::string& error);
    ~WindowAudio();
    WindowAudio(const WindowAudio&) = delete;
    WindowAudio& operator=(const WindowAudio&) = delete;

    // After the game's frame: what plays now.
    void Update();

private:
    struct Samples {
        std::vector<float> mono;
    };
    struct Voice {
        const AudioSource* source = nullptr;
        unsigned play = 0;  // the source's PlayCount when this voice started
        const Samples* samples = nullptr;
        double position = 0.0;  // in samples
        float volume = 1.0f;
        float pitch = 1.0f;
        bool loop = false;
        bool seen = false;
    };
    WindowAudio() = default;
    const Samples* SamplesOf(const std::shared_ptr<AudioClip>& clip);
    static void Mix(void* self, std::uint8_t* stream, int bytes);

    std::uint32_t device = 0;
    int rate = 44100;
    std::unordered_map<const AudioClip*, std::unique_ptr<Samples>> decoded;
    std::unordered_map<const AudioClip*, std::weak_ptr<AudioClip>> decodedOwners;
    std::vector<Voice> voices;  // touched under the device lock
    bool paused = false;        // the listener's pause, under the device lock
    unsigned clipLoadsSeen = 0;
};

}  // namespace platform
