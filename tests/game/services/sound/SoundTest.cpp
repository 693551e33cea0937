/*
 * Plays sounds through the sound system on a small engine and checks which plays start a source,
 * when finished or stopped sources return to the pool, how fades and the global switch act, and
 * who holds an obtained source. Playback and recycling advance with engine frames, so the tests
 * run frames between an action and its effect. A second fixture adds saved game data to test the
 * stored switch, and the last tests load sound sets from JSON and from the game's own asset. The
 * listener volume, the sound set used by id, the log sink and the asset roots are global, so the
 * tests reset or restore them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "../map/GameServicesFixture.h"
#include "game/core/Framework.h"
#include "game/core/events/OnAudioStatusChangedEventArgs.h"
#include "game/core/systems/SystemBase.h"
#include "game/core/utility/ArgumentException.h"
#include "game/services/sound/SoundResourceSet.h"
#include "game/services/sound/SoundSystem.h"
#include "game/services/sound/SoundUtility.h"
#include "game/startup/BuildPaths.h"
#include "game/startup/GameTypes.h"
#include "platform/assets/AssetStore.h"
#include "platform/audio/AudioListener.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/GameEntry.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/RegisterRenderComponents.h"

namespace game {
namespace {

// A clip made from a name and a length alone, so no audio file is needed and the test decides when
// it ends.
std::shared_ptr<platform::AudioClip> Clip(const char* name, float seconds) {
    return std::make_shared<platform::AudioClip>(name, seconds);
}

// Looping, fades, volume and duplication keep their defaults, and a test sets just those it is
// about.
SoundProperty Entry(int index, std::shared_ptr<platform::AudioClip> clip) {
    SoundProperty p;
    p.index = index;
    p.clip = std::move(clip);
    return p;
}

class SoundSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The listener is static, so a volume left by an earlier test would carry over into this
        // one.
        platform::AudioListener::ResetForTests();
        engine = std::make_unique<platform::Engine>();
        platform::GameObject* root = platform::GameObject::Create("GameFramework");
        root->AddComponent<platform::GameEntry>();
        root->AddComponent<platform::EventComponent>();
        platform::GameObject::Create("Framework")->AddComponent<Framework>();
        platform::GameObject::Create("SystemEntry")->AddComponent<SystemEntry>();
        // The framework objects get a frame of their own before a system is created on top of
        // them.
        engine->RunFrame();
        sound = SystemBase::Create<SoundSystem>();
        engine->RunFrame();  // admitted
    }
    void TearDown() override {
        // The test's reference goes first, so it does not keep the system alive past the engine it
        // runs in.
        sound.reset();
        engine.reset();
        platform::AudioListener::ResetForTests();
    }
    // Runs frames for `seconds` of the 60 fps clock.
    void Run(float seconds) { engine->RunFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    std::unique_ptr<platform::Engine> engine;
    std::shared_ptr<SoundSystem> sound;
};

TEST_F(SoundSystemTest, DuplicateFlagDecidesWhetherASecondPlayStartsASource) {
    auto shortClip = Clip("tick", 0.25f);
    SoundProperty single = Entry(3, shortClip);
    SoundProperty sameClipOtherEntry = Entry(4, shortClip);
    SoundProperty duplicable = Entry(0, Clip("click", 0.1f));
    duplicable.canDuplicate = true;

    sound->Play(&single);
    sound->Play(&single);
    sound->Play(&sameClipOtherEntry);  // refused too: the clip is what counts
    EXPECT_EQ(sound->PlayingCount(), 1);
    // Both of these start, which with the one tick makes three.
    sound->Play(&duplicable);
    sound->Play(&duplicable);
    EXPECT_EQ(sound->PlayingCount(), 3);
    EXPECT_EQ(sound->InUseCount(), 3);
    EXPECT_EQ(sound->SpawnedAudioSourceCount(), SoundSystem::PrefilledSources) << "made at start, not on demand";

    // Past what was made at start the pool grows; once they have played out they are recycled and reused.
    constexpr int kMore = SoundSystem::PrefilledSources + 1 - 3;
    for (int i = 0; i < kMore; ++i)
        sound->Play(&duplicable);
    const int peak = SoundSystem::PrefilledSources + 1;
    EXPECT_EQ(sound->SpawnedAudioSourceCount(), peak);
    // The root object's name carries the number of sources made, so it has to follow the growth.
    EXPECT_EQ(sound->AudioSourceRootGameObject()->Name(), "Audio Source - " + std::to_string(peak));
    // Longer than both clips, 0.25 s and 0.1 s, so every source has played out.
    Run(0.5f);
    EXPECT_EQ(sound->PlayingCount(), 0);
    // The extra source stays in the pool, which does not shrink back to its starting size.
    EXPECT_EQ(sound->FreeCount(), peak);
    sound->Play(&single);
    // With the single play before it this needs two sources fewer than the peak, so nothing new
    // may be made.
    for (int i = 0; i < kMore; ++i)
        sound->Play(&duplicable);
    EXPECT_EQ(sound->SpawnedAudioSourceCount(), peak);
    EXPECT_EQ(sound->AudioSourceRootGameObject()->Name(), "Audio Source - " + std::to_string(peak));
}

TEST_F(SoundSystemTest, LoopPlaysUntilStoppedAndAFadedStopRecyclesAfterTheFade) {
    SoundProperty loop = Entry(13, Clip("garage", 1.0f));
    loop.isLoop = true;
    loop.fadeInTime = 0.5f;
    loop.fadeOutTime = 0.5f;
    loop.volume = 0.8f;

    sound->Play(&loop);
    // GetComponent returns the first source on the root object, so the test relies on the first
    // play taking that one.
    platform::AudioSource* source = sound->AudioSourceRootGameObject()->GetComponent<platform::AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->volume, 0.0f) << "a fade-in starts silent";
    EXPECT_TRUE(source->loop);
    // Three passes of the 1 s clip, and well past the 0.5 s fade-in, so the volume has settled at
    // the entry's 0.8.
    Run(3.0f);
    EXPECT_TRUE(source->isPlaying()) << "a loop outlives its clip";
    EXPECT_FLOAT_EQ(source->volume, 0.8f);
    EXPECT_EQ(sound->PlayingCount(), 1);

    sound->StopPlay(&loop);
    sound->Play(&loop);  // fading out still holds the clip
    // Still one, so the play during the fade was refused and took no second source.
    EXPECT_EQ(sound->InUseCount(), 1);
    engine->RunFrame();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(sound->PlayingCount(), 1) << "still in the playing list while it fades";
    // Starts at 1 for the frame already run above. The bound of 120 ends the loop if the source
    // never stops.
    int frames = 1;
    while (source->isPlaying() && frames < 120) {
        engine->RunFrame();
        ++frames;
    }
    EXPECT_FALSE(source->isPlaying());
    // 0.5 s at 60 fps is 30 frames.
    EXPECT_NEAR(frames, 30, 1) << "stopped when the 0.5 s fade ends";
    EXPECT_EQ(sound->PlayingCount(), 1) << "recycled in the next registry update, not at the stop";
    engine->RunFrame();
    EXPECT_EQ(sound->PlayingCount(), 0);
    EXPECT_EQ(sound->InUseCount(), 0);
    // A recycled source lets go of its clip.
    EXPECT_EQ(source->clip, nullptr);
}

TEST_F(SoundSystemTest, StopWithoutFadeOutStopsAtOnceAndOnlyThatEntry) {
    auto engineClip = Clip("engine", 1.0f);
    SoundProperty idle = Entry(9, engineClip);
    idle.isLoop = true;
    // A second loop that is never stopped, to show that StopPlay ends just the entry it is given.
    SoundProperty run = Entry(10, Clip("run", 1.0f));
    run.isLoop = true;
    sound->Play(&idle);
    sound->Play(&run);
    sound->StopPlay(&idle);
    sound->Play(&idle);  // stopped but not yet recycled: refused this frame
    // The stopped source keeps its place in the list until the next update, so both entries still
    // count.
    EXPECT_EQ(sound->PlayingCount(), 2);
    engine->RunFrame();
    EXPECT_EQ(sound->PlayingCount(), 1);
    sound->Play(&idle);
    EXPECT_EQ(sound->PlayingCount(), 2);
    EXPECT_EQ(sound->InUseCount(), 2) << "the freed source is reused";
}

TEST_F(SoundSystemTest, ObtainedSourcesAreTheCallersUntilReleased) {
    SoundProperty entry = Entry(18, Clip("water", 1.0f));
    entry.isLoop = true;
    // The caller starts and releases this source itself. It is counted as obtained and in use, but
    // not as playing.
    GameAudioSourceEntity* obtained = sound->ObtainAudioSource(&entry);
    ASSERT_NE(obtained, nullptr);
    EXPECT_FALSE(obtained->IsPlaying()) << "handed out unstarted";
    obtained->Play();
    sound->Play(&entry);  // obtained sources never block a play
    EXPECT_EQ(sound->PlayingCount(), 1);
    // Twice the clip's length, with updates in which a source the system owned could have been
    // recycled.
    Run(2.0f);
    EXPECT_TRUE(obtained->IsPlaying()) << "recycling leaves obtained sources alone";

    obtained->OverrideVolume(0.25f);
    EXPECT_FLOAT_EQ(obtained->AudioSource()->volume, 0.25f);
    sound->ReleaseObtainedAudioSource(obtained);
    sound->ReleaseObtainedAudioSource(obtained);  // a second release changes nothing
    EXPECT_EQ(sound->ObtainedCount(), 0);
    // What remains in use is the loop started by Play.
    EXPECT_EQ(sound->InUseCount(), 1);
    SoundProperty other = Entry(1, Clip("burst", 0.5f));
    sound->Play(&other);
    EXPECT_EQ(sound->InUseCount(), 2);
    EXPECT_EQ(sound->SpawnedAudioSourceCount(), SoundSystem::PrefilledSources);
    // The old pointer is used here just to look at the source. The 0.25 set by its former holder
    // must not colour the next sound that plays on it.
    EXPECT_FLOAT_EQ(obtained->AudioSource()->volume, 1.0f) << "a released override does not follow the source";
}

TEST_F(SoundSystemTest, SoundSwitchSilencesWithoutStopping) {
    SoundProperty loop = Entry(16, Clip("air", 1.0f));
    loop.isLoop = true;
    sound->Play(&loop);
    platform::AudioSource* source = sound->AudioSourceRootGameObject()->GetComponent<platform::AudioSource>();
    Framework::EventComponent()->Fire(nullptr, OnAudioStatusChangedEventArgs::Create(false));
    // The switch acts when the event is delivered, so a frame has to pass before the volume is
    // read.
    engine->RunFrame();
    EXPECT_EQ(platform::AudioListener::Volume(), 0.0f);
    EXPECT_TRUE(source->isPlaying());
    // The switch works on the listener and leaves the source running, so a loop is heard again
    // without being started anew.
    EXPECT_EQ(source->EffectiveVolume(), 0.0f);
    Framework::EventComponent()->Fire(nullptr, OnAudioStatusChangedEventArgs::Create(true));
    engine->RunFrame();
    EXPECT_EQ(platform::AudioListener::Volume(), 1.0f);
    EXPECT_GT(source->EffectiveVolume(), 0.0f);

    // Disabled, the system no longer follows the switch.
    sound->RemoveSelf();
    // The removal needs a frame to take effect before the next event is fired.
    engine->RunFrame();
    Framework::EventComponent()->Fire(nullptr, OnAudioStatusChangedEventArgs::Create(false));
    engine->RunFrame();
    // Still 1 from the last switch on, although the event fired afterwards said off.
    EXPECT_EQ(platform::AudioListener::Volume(), 1.0f);
}

TEST_F(SoundSystemTest, UtilityPlaysByIdAndIgnoresWhatItCannotPlay) {
    auto set = std::make_shared<SoundResourceSet>();
    // The set holds one entry, id 0, whose clip is null. It is enough to see whether a play takes
    // a source.
    set->Deserialize(nlohmann::json::parse(R"({"soundProperties": [{"index": 0, "clip": null}]})"), "Sound/T.asset");
    SoundUtility::SetSoundResourceSetForTests(nullptr);
    SoundUtility::PlaySound(0);  // no set yet
    SoundUtility::SetSoundResourceSetForTests(set);
    SoundUtility::PlaySound(42);  // no such id
    EXPECT_EQ(SoundUtility::ObtainSetupAudioSource(42), nullptr);
    EXPECT_EQ(sound->InUseCount(), 0);
    // Id 0 is the set's only entry, so the rise to one source shows that the button click uses
    // that id.
    SoundUtility::PlayButtonClickAudio();
    EXPECT_EQ(sound->InUseCount(), 1);
    // The set is kept statically and would otherwise be found by later tests.
    SoundUtility::SetSoundResourceSetForTests(nullptr);
}

// Uses the game services fixture because the switch has to survive in saved game data between two
// runs.
class SoundStartTest : public test::GameServicesFixture {};

TEST_F(SoundStartTest, SoundSwitchedOffStaysSilentFromTheFirstFrameOfTheNextRun) {
    StartGameData().SetIsAudioEnabled(false);
    gameData->RemoveSelf();  // saved, as at the end of a run
    engine->RunFrame();
    // Full volume is forced here, so the silence checked below can come only from the new sound
    // system.
    platform::AudioListener::SetVolume(1.0f);

    StartGameData();
    // Confirms that the setting came back from the save, without which the volume check would
    // prove nothing.
    ASSERT_FALSE(gameData->IsAudioEnabled());
    auto sound = SystemBase::Create<SoundSystem>();
    // Read with no frame in between: creating the system must already apply the switch.
    EXPECT_EQ(platform::AudioListener::Volume(), 0.0f);
    platform::AudioListener::ResetForTests();
}

// Collects the errors logged while it lives.
struct ErrorCollector {
    std::vector<std::string> errors;
    platform::Debug::Sink previous;
    ErrorCollector() {
        // The sink captures this object and replaces the previous one, so messages are not passed
        // on while it is installed. Other log types are dropped.
        previous = platform::Debug::SetSink([this](platform::LogType type, const std::string& message) {
            if (type == platform::LogType::Error) errors.push_back(message);
        });
    }
    // Putting the old sink back keeps later logging from reaching a destroyed collector.
    ~ErrorCollector() { platform::Debug::SetSink(previous); }
};

TEST(SoundResourceSetTest, ALostEntryEndsTheMapAndARepeatedIdIsRefused) {
    SoundResourceSet set;
    {
        // The inner scope restores the normal log sink before the remaining checks.
        ErrorCollector log;
        set.Deserialize(nlohmann::json::parse(R"({"soundProperties": [
            {"index": 1, "volume": 0.5}, null, {"index": 2}]})"),
                        "Sound/SoundSet.asset");
        EXPECT_EQ(log.errors, (std::vector<std::string>{"有音效配置丢失了引用"}));
    }
    // Entries ahead of the null one stay usable; reading the list stops there instead of
    // discarding it.
    ASSERT_NE(set.GetAudio(1), nullptr);
    EXPECT_FLOAT_EQ(set.GetAudio(1)->Volume(), 0.5f);
    EXPECT_EQ(set.GetAudio(2), nullptr) << "entries after the lost one are not registered";

    SoundResourceSet repeated;
    EXPECT_THROW(repeated.Deserialize(nlohmann::json::parse(R"({"soundProperties": [{"index": 3}, {"index": 3}]})"),
                                      "Sound/SoundSet.asset"),
                 ArgumentException);
}

TEST(SoundResourceSetTest, TheGamesSoundSetHoldsEverySoundTheGamePlays) {
    // Types are registered before the load, so the asset's contents can be created from their type
    // names.
    RegisterGameTypes();
    platform::RegisterRenderComponents();
    const auto previous = platform::AssetStore::Roots();
    const std::filesystem::path root = game::SourceAssetsDir();
    platform::AssetStore::SetRoots({{root, root / "Game"}});
    auto set =
        std::dynamic_pointer_cast<SoundResourceSet>(platform::AssetStore::Load("Assets/Game/Sound/SoundSet.asset"));
    ASSERT_NE(set, nullptr);
    // The ids have gaps, such as 7, 8, 14 and 17, so they are listed instead of counted through.
    for (int id : {0, 1, 2, 3, 4, 5, 6, 9, 10, 11, 12, 13, 15, 16, 18}) {
        const SoundProperty* entry = set->GetAudio(id);
        ASSERT_NE(entry, nullptr) << id;
        // Checked with ASSERT because the next line dereferences the clip.
        ASSERT_NE(entry->Clip(), nullptr) << id;
        EXPECT_GT(entry->Clip()->Length(), 0.0f) << id;
    }
    for (int loop : {9, 10, 11, 13, 15, 16, 18})
        EXPECT_TRUE(set->GetAudio(loop)->IsLoop()) << loop;
    // Engine sounds are replayed two frames after a restart stopped them: a fade-out would refuse the replay.
    for (int engineSound : {9, 10, 11})
        EXPECT_LE(set->GetAudio(engineSound)->FadeOutTime(), 0.0f) << engineSound;
    // The asset is unloaded and the store emptied before the earlier roots return, so nothing
    // loaded from this root remains for later tests.
    platform::AssetStore::Unload(set.get());
    platform::AssetStore::Clear();
    platform::AssetStore::SetRoots(previous);
}

}  // namespace
}  // namespace game
