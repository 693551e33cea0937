/*
 * Works out how long a sound file plays, along with its sample rate and channel count, without
 * decoding any samples. Loading reads the whole file, then takes the length from a sidecar if
 * there is one, or else walks the WAV chunks or MPEG frame headers. A clip that loads is given its
 * source path and then entered in a static list of weak references; calling the WAV or MP3 reader
 * directly does neither. Failures are thrown as AssetError before anything is registered.
 */
#include "platform/audio/AudioClip.h"

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <vector>

#include "platform/assets/AssetError.h"

namespace platform {

namespace {

// Assembles little-endian values byte by byte, so neither the host's byte order nor the pointer's
// alignment matters. The caller must have checked that the bytes exist.
std::uint32_t Le32(const std::uint8_t* p) {
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[3]) << 24);
}
std::uint16_t Le16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}
bool Tag(const std::uint8_t* p, const char* tag) {
    return p[0] == tag[0] && p[1] == tag[1] && p[2] == tag[2] && p[3] == tag[3];
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::FromWav(std::span<const std::uint8_t> b, const std::string& storePath) {
    if (b.size() < 12 || !Tag(b.data(), "RIFF") || !Tag(b.data() + 8, "WAVE"))
        throw AssetError(storePath + ": not a WAV file");
    std::uint32_t byteRate = 0, dataSize = 0;
    int rate = 0, channels = 0;
    bool haveFormat = false, haveData = false;
    // Each chunk is a four-byte tag, a four-byte size and a body. Requiring all eight header bytes
    // also keeps the subtraction that clamps the data size from going below zero.
    for (std::size_t at = 12; at + 8 <= b.size();) {
        const std::uint32_t size = Le32(b.data() + at + 4);
        if (Tag(b.data() + at, "fmt ") && size >= 16 && at + 8 + 16 <= b.size()) {
            // The body starts at `at + 8`, so the channel count is at body offset 2, the sample
            // rate at 4 and the byte rate at 8.
            channels = Le16(b.data() + at + 10);
            rate = static_cast<int>(Le32(b.data() + at + 12));
            byteRate = Le32(b.data() + at + 16);
            haveFormat = true;
        } else if (Tag(b.data() + at, "data")) {
            // A streamed file may leave the size at its maximum: count what is there.
            dataSize = static_cast<std::uint32_t>(std::min<std::size_t>(size, b.size() - (at + 8)));
            haveData = true;
        }
        // Chunk bodies are padded to an even length: a 5-byte body moves on by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1u);
    }
    // The zero check on the byte rate guards the division below.
    if (!haveFormat || !haveData || byteRate == 0 || channels <= 0)
        throw AssetError(storePath + ": WAV file without a usable format or data chunk");
    // 176400 data bytes at 88200 bytes per second give 2 seconds.
    return std::make_shared<AudioClip>("", static_cast<float>(dataSize) / static_cast<float>(byteRate), rate, channels);
}

std::shared_ptr<AudioClip> AudioClip::FromMp3(std::span<const std::uint8_t> b, const std::string& storePath) {
    std::size_t at = 0;
    if (b.size() >= 10 && b[0] == 'I' && b[1] == 'D' && b[2] == '3') {  // skip an ID3v2 tag
        // The tag size holds seven bits per byte: 0, 0, 2, 1 means 2 * 128 + 1 = 257. The ten
        // header bytes are not included in it, nor is the ten-byte footer that flag 0x10
        // announces, so the frames start at 267 or 277.
        const std::size_t tag = (std::size_t(b[6] & 0x7F) << 21) | (std::size_t(b[7] & 0x7F) << 14) |
                                (std::size_t(b[8] & 0x7F) << 7) | std::size_t(b[9] & 0x7F);
        at = 10 + tag + ((b[5] & 0x10) ? 10 : 0);
    }
    static constexpr int kBitrates[2][3][16] = {
        // MPEG-1: layers I, II, III
        {{0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448, 0},
         {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384, 0},
         {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0}},
        // MPEG-2 and 2.5
        {{0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256, 0},
         {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0},
         {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0}}};
    static constexpr int kRates[3][3] = {{44100, 48000, 32000}, {22050, 24000, 16000}, {11025, 12000, 8000}};
    double seconds = 0.0;
    int frames = 0, rate = 0, channels = 0;
    while (at + 4 <= b.size()) {
        const std::uint8_t* h = b.data() + at;
        // A frame starts with eleven set bits.
        if (h[0] != 0xFF || (h[1] & 0xE0) != 0xE0) {
            if (frames > 0) break;  // trailing tag or junk after the frames
            ++at;                   // leading junk: resynchronise
            continue;
        }
        const int version = (h[1] >> 3) & 3;  // 0: 2.5, 2: 2, 3: 1
        // The layer bits count downwards: 3 is layer I, 1 is layer III, and the reserved 0 becomes
        // 4, which is rejected below.
        const int layer = 4 - ((h[1] >> 1) & 3);
        const int bitrateIndex = h[2] >> 4, rateIndex = (h[2] >> 2) & 3, padding = (h[2] >> 1) & 1;
        // Reserved values and the free-format bitrate (index 0) give no frame size. Rejecting them
        // here also keeps the table lookups below in range.
        if (version == 1 || layer == 4 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3) {
            if (frames > 0) break;
            ++at;
            continue;
        }
        const bool v1 = version == 3;
        const int sampleRate = kRates[v1 ? 0 : (version == 2 ? 1 : 2)][rateIndex];
        const int kbps = kBitrates[v1 ? 0 : 1][layer - 1][bitrateIndex];
        const int samples = layer == 1 ? 384 : (layer == 3 && !v1 ? 576 : 1152);
        const std::size_t size = layer == 1 ? std::size_t((12 * kbps * 1000 / sampleRate + padding) * 4)
                                            : std::size_t(samples / 8 * kbps * 1000 / sampleRate + padding);
        if (size < 4) break;
        // Summing frame by frame handles variable bitrates; 1152 samples at 44100 Hz add about
        // 0.026 seconds. The rate and channels reported are those of the last frame counted.
        seconds += double(samples) / sampleRate;
        rate = sampleRate;
        channels = ((h[3] >> 6) & 3) == 3 ? 1 : 2;
        ++frames;
        at += size;
    }
    if (frames == 0) throw AssetError(storePath + ": not an MP3 file");
    return std::make_shared<AudioClip>("", static_cast<float>(seconds), rate, channels);
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& storePath, const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw AssetError(storePath + ": cannot read " + file.string());
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::filesystem::path sidecar = file;
    sidecar += ".json";
    std::error_code ec;
    // With a sidecar the sound bytes are not parsed, so the clip keeps the constructor's default
    // frequency and channel count. The sound file must still be readable, as it was opened first.
    if (std::filesystem::is_regular_file(sidecar, ec)) {
        std::ifstream s(sidecar, std::ios::binary);
        nlohmann::json j;
        try {
            j = nlohmann::json::parse(s);
        } catch (const nlohmann::json::exception& e) {
            throw AssetError(storePath + ": malformed sidecar " + sidecar.filename().string() + ": " + e.what());
        }
        if (!j.is_object() || !j.contains("length") || !j["length"].is_number() || j["length"].get<double>() < 0)
            throw AssetError(storePath + ": sidecar needs a \"length\" in seconds");
        auto clip = std::make_shared<AudioClip>("", j["length"].get<float>());
        clip->sourceFile = file;
        Register(clip);
        return clip;
    }
    // Anything not named ".wav" is read as MPEG audio.
    auto clip = file.extension() == ".wav" ? FromWav(bytes, storePath) : FromMp3(bytes, storePath);
    clip->sourceFile = file;
    Register(clip);
    return clip;
}

void AudioClip::Register(const std::shared_ptr<AudioClip>& clip) {
    // The list holds weak references, so it does not keep clips alive. Pruning one and adding one
    // leaves its size unchanged, which is why the separate count shows a new load.
    std::erase_if(loaded, [](const std::weak_ptr<AudioClip>& c) { return c.expired(); });
    loaded.push_back(clip);
    ++loadCount;
}

}  // namespace platform
