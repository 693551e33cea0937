/*
 * Checks playback timing on a silent device and the clip lengths read from file data. The source
 * tests start clips of known length, step the engine by 1/60 s frames and ask whether the source
 * still plays, so frame counts are chosen just short of or just past the clip's end. The clip
 * tests build small WAV and MP3 byte streams in memory and compare the computed length, with a
 * file on disk for the sidecar case.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "platform/assets/AssetError.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/runtime/Engine.h"

using namespace platform;

namespace {

class AudioTest : public ::testing::Test {
protected:
    // The time scale and listener state are static and outlive the engine, so a paused or muted
    // listener would otherwise leak into the next test.
    void TearDown() override {
        Time::SetTimeScale(1.0f);
        AudioListener::ResetForTests();
    }
    // AddComponent on an active object runs Awake at once, before the clip is assigned, so nothing
    // sounds until the test calls Play. The clip has a name and a length but no samples.
    AudioSource* MakeSource(float clipSeconds, bool loop = false) {
        auto* s = GameObject::Create("audio")->AddComponent<AudioSource>();
        s->playOnAwake = false;
        s->clip = std::make_shared<AudioClip>("tone", clipSeconds);
        s->loop = loop;
        return s;
    }
    Engine engine;
};

TEST_F(AudioTest, ASourcePlaysItsClipForTheClipLengthOnASilentDevice) {
    AudioSource* s = MakeSource(0.5f);
    AudioSource* looped = MakeSource(0.5f, true);
    s->Play();
    looped->Play();
    Time::SetTimeScale(0.0f);  // sound does not stop with the game
    // 0.5 s is 30 frames: after 29 the clip is still running, and two more carry it past the end.
    // The looped source has wrapped by then, so its time is below 0.5 again.
    engine.RunFrames(29);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 29.0f / 60.0f, 1e-4f);
    engine.RunFrames(2);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(looped->isPlaying());
    EXPECT_LT(looped->time(), 0.5f);

    looped->Stop();
    EXPECT_FALSE(looped->isPlaying());
    s->clip = nullptr;
    s->Play();
    EXPECT_FALSE(s->isPlaying());  // nothing to play
}

TEST_F(AudioTest, PauseOneShotsListenerAndPlayOnAwake) {
    AudioSource* s = MakeSource(0.2f);
    s->Play();
    s->Pause();
    // 30 frames is longer than the 12 that 0.2 s takes, so the clip would have ended had Pause not
    // held its position.
    engine.RunFrames(30);
    EXPECT_FALSE(s->isPlaying());
    s->UnPause();
    EXPECT_TRUE(s->isPlaying());

    AudioListener::SetPaused(true);
    engine.RunFrames(30);
    // A paused listener freezes the clip but isPlaying stays true, unlike Pause on the source
    // itself.
    EXPECT_TRUE(s->isPlaying());
    AudioListener::SetPaused(false);
    AudioListener::SetVolume(0.0f);  // silent, still playing
    EXPECT_EQ(s->EffectiveVolume(), 0.0f);
    // One frame more than the clip's 12, which all remain after the two pauses.
    engine.RunFrames(13);
    EXPECT_FALSE(s->isPlaying());

    // The source's own clip has ended, so isPlaying is answering for the one-shot. 0.1 s is 6
    // frames, and the seventh passes its end.
    s->PlayOneShot(std::make_shared<AudioClip>("click", 0.1f));
    EXPECT_TRUE(s->isPlaying());
    engine.RunFrames(7);
    EXPECT_FALSE(s->isPlaying());

    auto* awake = GameObject::Create("awake");
    // Inactive first, so that the clip can be set before Awake looks for something to play.
    // playOnAwake is left at its default.
    awake->SetActive(false);
    auto* a = awake->AddComponent<AudioSource>();
    a->clip = std::make_shared<AudioClip>("loop", 1.0f);
    awake->SetActive(true);
    EXPECT_TRUE(a->isPlaying());
    awake->SetActive(false);  // disabling stops
    EXPECT_FALSE(a->isPlaying());
}

// Writes the lowest byte first: Le(8000, 4) gives 40 1F 00 00 in hex, as 8000 is 0x1F40. bytes
// must not exceed 4, because shifting a 32-bit value by 32 is undefined.
std::vector<std::uint8_t> Le(std::uint32_t v, int bytes) {
    std::vector<std::uint8_t> out;
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    return out;
}

TEST(AudioClipTest, LengthFromWavAndMp3HeadersOrASidecar) {
    // 16-bit mono 8 kHz, 4000 samples: half a second.
    std::vector<std::uint8_t> wav = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
    for (auto part : {Le(16, 4), Le(1, 2), Le(1, 2), Le(8000, 4), Le(16000, 4), Le(2, 2), Le(16, 2),
                      std::vector<std::uint8_t>{'d', 'a', 't', 'a'}, Le(8000, 4)})
        wav.insert(wav.end(), part.begin(), part.end());
    // Adds the 8000 data bytes announced by the chunk header. At 16000 bytes per second they last
    // 0.5 s. The RIFF size stays 0, so the length can't come from there.
    wav.resize(wav.size() + 8000, 0);
    auto clip = AudioClip::FromWav(wav, "a.wav");
    EXPECT_NEAR(clip->Length(), 0.5f, 1e-6f);
    EXPECT_EQ(clip->Frequency(), 8000);

    // 100 MPEG-1 layer III frames at 128 kbit/s, 44.1 kHz: 417 bytes and 1152 samples each.
    std::vector<std::uint8_t> mp3 = {'I', 'D', '3', 3, 0, 0, 0, 0, 0, 4, 0, 0, 0, 0};
    for (int i = 0; i < 100; ++i) {
        // 144 * 128000 / 44100 is 417.96, cut to 417 for a frame without padding.
        std::vector<std::uint8_t> frame(417, 0);
        frame[0] = 0xFF;
        frame[1] = 0xFB;
        frame[2] = 0x90;
        frame[3] = 0x00;
        mp3.insert(mp3.end(), frame.begin(), frame.end());
    }
    // 115200 samples last about 2.6122 s. Dividing the 41700 frame bytes by the bit rate would
    // give 2.6063, outside the tolerance.
    EXPECT_NEAR(AudioClip::FromMp3(mp3, "a.mp3")->Length(), 100 * 1152 / 44100.0f, 1e-4f);
    EXPECT_THROW(AudioClip::FromMp3(std::vector<std::uint8_t>(64, 0x20), "b.mp3"), AssetError);
    EXPECT_THROW(AudioClip::FromWav(mp3, "c.wav"), AssetError);

    const auto dir = std::filesystem::temp_directory_path() / "rollout-audio-test";
    std::filesystem::create_directories(dir);
    // 64 bytes end inside the first frame, so the 1.25 can come only from the sidecar, named by
    // adding ".json" to the full file name. Both streams are temporaries, closed and flushed
    // before Load reads them.
    std::ofstream(dir / "x.mp3", std::ios::binary).write(reinterpret_cast<const char*>(mp3.data()), 64);
    std::ofstream(dir / "x.mp3.json") << R"({"length": 1.25})";
    EXPECT_FLOAT_EQ(AudioClip::Load("x.mp3", dir / "x.mp3")->Length(), 1.25f);
    std::filesystem::remove_all(dir);
}

}  // namespace
