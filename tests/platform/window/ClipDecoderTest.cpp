#include "platform/window/ClipDecoder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "platform/audio/AudioClip.h"
#include "support/TestPaths.h"

namespace {

namespace fs = std::filesystem;

fs::path SoundDir() {
    return fs::path(test_support::FixturesDir()) / ".." / ".." / "assets" / "Game" / "Sound";
}

float Peak(const std::vector<float>& samples) {
    float peak = 0.0f;
    for (float v : samples)
        peak = std::max(peak, std::fabs(v));
    return peak;
}

// The game's own clips, one per format: decoded at the device's rate, as long as the clip says, and not silent.
TEST(ClipDecoderTest, DecodesTheGamesWavAndMp3ClipsToTheirLengthAtTheDevicesRate) {
    constexpr int kRate = 44100;
    for (const char* name : {"CountDownTick.wav", "EngineRun.wav", "GarageMusic.mp3"}) {
        SCOPED_TRACE(name);
        const fs::path file = SoundDir() / name;
        const auto clip = platform::AudioClip::Load(name, file);
        std::vector<float> mono;
        std::string error;
        ASSERT_TRUE(platform::ClipDecoder::Decode(file, kRate, mono, error)) << error;
        // MP3 frames round the length up to whole frames (and the encoder's delay): within 0.1 s.
        EXPECT_NEAR(static_cast<double>(mono.size()) / kRate, clip->Length(), 0.1);
        EXPECT_GT(Peak(mono), 0.2f);
    }
}

// A damaged or unknown file is refused with one line naming it, never half-played.
TEST(ClipDecoderTest, RefusesDamagedAndUnknownFilesNamingThem) {
    const fs::path dir = fs::temp_directory_path() / "rollout-clip-decoder-test";
    fs::create_directories(dir);
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"noise.mp3", std::string(4096, '\x5a')},
        {"empty.mp3", ""},
        {"header-only.wav", std::string("RIFF\x24\0\0\0WAVEfmt ", 16)},
        {"clip.ogg", "OggS"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = dir / c.name;
        std::ofstream(file, std::ios::binary) << c.bytes;
        std::vector<float> mono{1.0f};
        std::string error;
        EXPECT_FALSE(platform::ClipDecoder::Decode(file, 44100, mono, error));
        EXPECT_TRUE(mono.empty());
        EXPECT_NE(error.find(c.name), std::string::npos) << error;
    }
    fs::remove_all(dir);
}

}  // namespace
