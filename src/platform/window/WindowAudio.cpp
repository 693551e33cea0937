/*
 * Plays the game's audio sources through one SDL device, split over two threads. Update, on the
 * game's side, decodes new clips and then, under the device lock, matches playing sources to
 * voices; Mix, called by SDL's audio thread, sums the voices into the output. The voices, the
 * decoded samples they point to and `paused` are shared, so Update and SamplesOf change them under
 * that lock.
 */
#include "platform/window/WindowAudio.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Debug.h"
#include "platform/window/ClipDecoder.h"

namespace platform {

std::unique_ptr<WindowAudio> WindowAudio::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("no sound: ") + SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<WindowAudio> audio(new WindowAudio());
    SDL_AudioSpec want{};
    SDL_AudioSpec have{};
    want.freq = 44100;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 1024;
    want.callback = &WindowAudio::Mix;
    want.userdata = audio.get();
    // With no changes allowed, SDL converts for the hardware, so Mix can count on mono floats. The
    // address in `userdata` stays good because moving the unique_ptr does not move the object.
    audio->device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (audio->device == 0) {
        error = std::string("no sound device: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    audio->rate = have.freq;
    audio->voices.reserve(64);
    // A device opens paused; starting it last means Mix does not run before `rate` and the voices
    // are ready.
    SDL_PauseAudioDevice(audio->device, 0);
    return audio;
}

WindowAudio::~WindowAudio() {
    // Closing the device ends the callbacks before the members they read are destroyed.
    if (device) SDL_CloseAudioDevice(device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

const WindowAudio::Samples* WindowAudio::SamplesOf(const std::shared_ptr<AudioClip>& clip) {
    if (!clip || clip->SourceFile().empty()) return nullptr;
    auto owner = decodedOwners.find(clip.get());
    // A new clip can get a freed clip's address, so finding the address is not enough: the weak
    // pointer must still lead to this very clip.
    if (owner != decodedOwners.end() && owner->second.lock() == clip) return decoded[clip.get()].get();
    auto samples = std::make_unique<Samples>();
    std::string error;
    // A failed decode is stored too, as empty samples, so the warning comes once and the file is
    // not tried again each frame.
    if (!ClipDecoder::Decode(clip->SourceFile(), rate, samples->mono, error)) Debug::LogWarning(error);
    const Samples* result = samples.get();
    SDL_LockAudioDevice(device);  // a voice may still read the samples of a clip that had this address before
    std::unique_ptr<Samples>& slot = decoded[clip.get()];
    // Voices still on the old samples are detached before the assignment below frees them.
    for (Voice& v : voices)
        if (slot && v.samples == slot.get()) v.samples = nullptr;
    slot = std::move(samples);
    decodedOwners[clip.get()] = clip;
    SDL_UnlockAudioDevice(device);
    return result;
}

void WindowAudio::Update() {
    // Decoding happens outside the lock; the lock only covers the hand-over. Clips decode when they load (the sound
    // sets load before a race), so a clip's first play in a race neither stalls the frame nor allocates.
    if (clipLoadsSeen != AudioClip::LoadCount()) {
        clipLoadsSeen = AudioClip::LoadCount();
        for (const std::weak_ptr<AudioClip>& c : AudioClip::LoadedFromFiles())
            if (std::shared_ptr<AudioClip> clip = c.lock()) SamplesOf(clip);
    }
    for (AudioSource* s : AudioSource::EnabledSources())
        if (s->isPlaying() && s->clip) SamplesOf(s->clip);
    SDL_LockAudioDevice(device);
    for (Voice& v : voices)
        v.seen = false;
    for (AudioSource* s : AudioSource::EnabledSources()) {
        if (!s->isPlaying() || !s->clip) continue;
        auto it = decoded.find(s->clip.get());
        if (it == decoded.end() || it->second->mono.empty()) continue;
        const Samples* samples = it->second.get();
        // A source played again (even within one frame) starts a new voice from its clip's start.
        auto voice = std::find_if(voices.begin(), voices.end(), [&](const Voice& v) {
            return v.source == s && v.play == s->PlayCount() && v.samples == samples;
        });
        if (voice == voices.end()) {
            // The read point is in samples: a time() of 0.5 at rate 44100 gives 22050.
            voices.push_back(
                {s, s->PlayCount(), samples, static_cast<double>(s->time()) * rate, 1.0f, 1.0f, false, false});
            voice = voices.end() - 1;
        }
        voice->volume = s->EffectiveVolume();
        voice->pitch = std::max(s->pitch, 0.0f);
        voice->loop = s->loop;
        voice->seen = true;
    }
    // Drops voices that no playing source claimed in this pass: the source stopped, left the
    // enabled list, changed its clip or was played again.
    voices.erase(std::remove_if(voices.begin(), voices.end(), [](const Voice& v) { return !v.seen; }), voices.end());
    paused = AudioListener::Paused();
    SDL_UnlockAudioDevice(device);
}

void WindowAudio::Mix(void* self, std::uint8_t* stream, int bytes) {
    auto* audio = static_cast<WindowAudio*>(self);
    auto* out = reinterpret_cast<float*>(stream);
    const int n = bytes / static_cast<int>(sizeof(float));
    std::fill(out, out + n, 0.0f);
    if (audio->paused) return;  // sources hold their place while the listener is paused
    for (Voice& v : audio->voices) {
        if (!v.samples) continue;
        const std::vector<float>& s = v.samples->mono;
        const std::size_t count = s.size();
        const double size = static_cast<double>(count);
        for (int i = 0; i < n; ++i) {
            if (v.position >= size) {
                if (!v.loop) break;
                // Subtracting instead of resetting to 0 keeps the fraction: 1000.5 in a loop of
                // 1000 samples goes on at 0.5.
                v.position -= size;
            }
            // Linear between neighbours: pitch moves the read point off whole samples.
            const auto at = static_cast<std::size_t>(v.position);
            const float f = static_cast<float>(v.position - static_cast<double>(at));
            // After the last sample a loop blends into its first one and a one-shot into silence.
            // At position 10.25 the result is 3/4 of s[10] plus 1/4 of s[11].
            const float next = at + 1 < count ? s[at + 1] : (v.loop ? s[0] : 0.0f);
            out[i] += (s[at] + (next - s[at]) * f) * v.volume;
            v.position += v.pitch;
        }
    }
    // Summed voices can leave the range: 0.8 and 0.7 make 1.5, which is cut to 1.
    for (int i = 0; i < n; ++i)
        out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace platform
