#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/assets/Asset.h"

namespace platform {

// A sound file (".wav", ".mp3"). Its length comes from the file's header (a WAV header, or the MPEG frames of an
// MP3) or from a JSON sidecar next to it ("X.mp3.json": {"length": 1.5}), which wins when present. Decoding for a
// real device is the mixer's business.
class AudioClip final : public Asset {
public:
    AudioClip() = default;
    AudioClip(std::string clipName, float lengthSeconds, int frequency = 44100, int channels = 1)
        : length(lengthSeconds), frequency(frequency), channels(channels) {
        SetName(std::move(clipName));
    }

    float Length() const { return length; }
    void SetLength(float seconds) { length = seconds > 0.0f ? seconds : 0.0f; }
    int Frequency() const { return frequency; }
    int Channels() const { return channels; }

    // Throws AssetError naming `storePath` when the bytes are not a sound this reader knows.
    static std::shared_ptr<AudioClip> FromWav(std::span<const std::uint8_t> bytes, const std::string& storePath);
    static std::shared_ptr<AudioClip> FromMp3(std::span<const std::uint8_t> bytes, const std::string& storePath);
    static std::shared_ptr<AudioClip> Load(const std::string& storePath, const std::filesystem::path& file);

    // The file it was read from (empty for clips made in code): a sound device decodes the samples from there.
    const std::filesystem::path& SourceFile() const { return sourceFile; }

    // Clips read from files so far (expired ones pruned on the next load), and a count that moves with each load:
    // a sound device decodes new clips when they load, not on their first play in the middle of a race.
    static const std::vector<std::weak_ptr<AudioClip>>& LoadedFromFiles() { return loaded; }
    static unsigned LoadCount() { return loadCount; }

private:
    static void Register(const std::shared_ptr<AudioClip>& clip);
    static inline std::vector<std::weak_ptr<AudioClip>> loaded;
    static inline unsigned loadCount = 0;

    std::filesystem::path sourceFile;
    float length = 0.0f;
    int frequency = 44100;
    int channels = 1;
};

}  // namespace platform
