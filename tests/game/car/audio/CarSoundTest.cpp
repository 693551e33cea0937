/*
 * Listens to a car by looking at which clips are playing while components are attached, removed or
 * driven. SoundWorld adds the game's sound set and a sound system to the car world, and its
 * Playing method turns the active audio sources back into sound ids. The tests change the car's
 * state, run enough frames for a sound to start or fade, and compare ids. This works as long as
 * the watched ids have different clips, which the first test checks.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "../CarDriving.h"
#include "../CarTestWorld.h"
#include "game/car/audio/CarEngineAudioPlayer.h"
#include "game/car/audio/CarGroundedAudioPlayer.h"
#include "game/car/audio/CarInAirAudioPlayer.h"
#include "game/car/audio/CarJumpAudioPlayer.h"
#include "game/car/audio/CarWheelSizeChangeAudioPlayer.h"
#include "game/car/effects/CarNitrogenEffect.h"
#include "game/car/input/CarInputBase.h"
#include "game/car/wheels/CarSuspensionAnimation.h"
#include "game/core/events/OnCarJumpInnerEventArgs.h"
#include "game/services/sound/SoundResourceSet.h"
#include "game/services/sound/SoundSystem.h"
#include "game/services/sound/SoundUtility.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"

namespace game {
namespace {

// Input dictated exactly; a test may change it between frames.
class SetInput final : public CarInputBase {
public:
    // Copies the value on every update and ignores the times passed in, so a change made by a test
    // reaches the wheels with the car's next update.
    void OnEntityUpdate(float, float) override { wheelScaleNormalized = value; }
    float value = 0.5f;
};

// The car world with the game's sound set playing on a real sound system.
struct SoundWorld : car_test::CarTestWorld {
    SoundWorld() {
        platform::AudioListener::ResetForTests();
        // The set is installed before the sound system is created, and one frame runs before a
        // test begins.
        set =
            std::dynamic_pointer_cast<SoundResourceSet>(platform::AssetStore::Load("Assets/Game/Sound/SoundSet.asset"));
        SoundUtility::SetSoundResourceSetForTests(set);
        sound = SystemBase::Create<SoundSystem>();
        Run(1);
    }
    // This body runs before the CarTestWorld base is destroyed, so the sound system's handle is
    // let go while the engine is still there. Clearing the set keeps it from carrying over into
    // the next world.
    ~SoundWorld() {
        SoundUtility::SetSoundResourceSetForTests(nullptr);
        sound.reset();
    }
    // The ids whose clips sound now (the tested ids each have a clip of their own).
    std::set<int> Playing() const {
        // Walks the sources under the sound system's root and matches their clips against the
        // listed ids. Without a root the result is empty, and an id the set doesn't know is
        // skipped before its clip is read. Two sources with the same clip give one id.
        std::set<int> ids;
        std::vector<platform::AudioSource*> sources;
        if (platform::GameObject* root = sound->AudioSourceRootGameObject())
            root->GetComponentsInChildren<platform::AudioSource>(sources);
        for (platform::AudioSource* source : sources)
            if (source->isPlaying())
                for (int id : {9, 10, 11, 12, 15, 16})
                    if (set->GetAudio(id) && source->clip == set->GetAudio(id)->Clip()) ids.insert(id);
        return ids;
    }
    // An id missing from the list in Playing reads as silent here, so a newly tested sound has to
    // be added there first.
    bool IsPlaying(int id) const { return Playing().count(id) > 0; }

    std::shared_ptr<SoundResourceSet> set;
    std::shared_ptr<SoundSystem> sound;
};

TEST(CarSoundTest, TheGamesSetGivesEachCarSoundItsOwnClip) {
    SoundWorld world;
    ASSERT_NE(world.set, nullptr);
    std::set<const platform::AudioClip*> clips;
    for (int id : {9, 10, 11, 12, 15, 16}) {
        ASSERT_NE(world.set->GetAudio(id), nullptr) << id;
        clips.insert(world.set->GetAudio(id)->Clip().get());
    }
    // If two ids shared a clip, the set of pointers would shrink to 5 and Playing would report
    // both ids for one sound.
    EXPECT_EQ(clips.size(), 6u) << "the checks below tell sounds apart by clip";
}

TEST(CarSoundTest, EngineIdlesOnTheStartRunsWithTheEngineRoarsUnderNitrogenAndFallsSilentOnDetach) {
    SoundWorld world;
    CarEntity* car = world.ShowCar();
    ASSERT_NE(car, nullptr);
    car_test::PlaceOnStart(car);
    car->AddComponent(std::make_shared<CarEngineAudioPlayer>());
    world.Run(2);
    // Comparing the whole set, here and below, also fails when the previous sound is still playing
    // beside the new one.
    EXPECT_EQ(world.Playing(), std::set<int>{9});

    car_test::StartRace(car);
    world.Run(3);
    EXPECT_EQ(world.Playing(), std::set<int>{10}) << "the engine component drives: running";

    car->AddComponent(std::make_shared<CarNitrogenEffect>());
    world.Run(3);
    EXPECT_EQ(world.Playing(), std::set<int>{11});
    // Long enough to outlast the boost, whose length is the NitrogenDuration of 2 in the world's
    // boost table. The null check that follows shows that the effect removed itself.
    world.Run(150);  // the boost lasts 2 s
    EXPECT_EQ(car->GetComponent(CarNitrogenEffect::UniqueId()), nullptr);
    EXPECT_EQ(world.Playing(), std::set<int>{10}) << "back to running after the boost";

    car->RemoveComponent(CarEngine::UniqueId());
    world.Run(3);
    EXPECT_EQ(world.Playing(), std::set<int>{9}) << "idle again once the engine is removed";

    car->RemoveComponent(CarEngineAudioPlayer::UniqueId());
    world.Run(2);
    EXPECT_TRUE(world.Playing().empty());
}

TEST(CarSoundTest, AnEngineStatusOutsideTheEnumerationIsRefused) {
    EXPECT_EQ(CarEngineAudioPlayer::SoundIdOf(CarEngineAudioPlayer::EngineStatus::Nitrogen), 11);
    // The cast makes a status with no enumerator behind it; the lookup has to throw instead of
    // returning some id.
    EXPECT_THROW(CarEngineAudioPlayer::SoundIdOf(static_cast<CarEngineAudioPlayer::EngineStatus>(3)),
                 std::out_of_range);
}

TEST(CarSoundTest, LandingSoundsOnlyWhenTheCarComesDownFastEnough) {
    struct Case {
        float height;
        bool sounds;
    };
    // Both drops have to leave the ground, so the silent 1.1 m case can't pass merely because the
    // car never was in the air. A new world per case keeps sounds from leaking between them.
    for (const Case& c : {Case{1.1f, false}, Case{20.0f, true}}) {
        SoundWorld world;
        CarEntity* car = world.ShowCar(true, {0.0f, c.height, 0.0f});
        ASSERT_NE(car, nullptr);
        car->AddComponent(std::make_shared<CarStableDetector>());
        car->AddComponent(std::make_shared<CarGroundedAudioPlayer>());
        bool wasInAir = false, landed = false;
        // Being in the air and the landing sound are both passing states, so they are sampled
        // after every frame and latched; a check after the loop alone could miss them.
        for (int i = 0; i < 180; ++i) {
            world.Run(1);
            auto* player = static_cast<CarGroundedAudioPlayer*>(car->GetComponent(CarGroundedAudioPlayer::UniqueId()));
            wasInAir = wasInAir || player->IsInAir();
            landed = landed || world.IsPlaying(CarGroundedAudioPlayer::LandingSoundId);
        }
        EXPECT_TRUE(wasInAir) << c.height;
        EXPECT_EQ(landed, c.sounds) << "dropped from " << c.height << " m";
    }
}

TEST(CarSoundTest, TheInAirSoundLastsAtLeastTwoSecondsEvenOnTheGround) {
    SoundWorld world;
    CarEntity* car = world.ShowCar();
    ASSERT_NE(car, nullptr);
    car->AddComponent(std::make_shared<CarStableDetector>());
    // The car stands on the road before the player is attached, so it is the minimum time that
    // keeps the sound alive, not a flight.
    world.Run(30);  // settled on the road
    car->AddComponent(std::make_shared<CarInAirAudioPlayer>());
    world.Run(60);
    EXPECT_NE(car->GetComponent(CarInAirAudioPlayer::UniqueId()), nullptr);
    EXPECT_TRUE(world.IsPlaying(CarInAirAudioPlayer::InAirSoundId));
    // That makes 135 frames since attaching, past the two seconds, whereas the check after 60
    // frames fell inside them.
    world.Run(75);
    EXPECT_EQ(car->GetComponent(CarInAirAudioPlayer::UniqueId()), nullptr);
    world.Run(20);  // its fade-out
    EXPECT_FALSE(world.IsPlaying(CarInAirAudioPlayer::InAirSoundId));
}

TEST(CarSoundTest, TheResizeSoundRunsWhileTheWheelsChangeAndStopsAfterTheySettle) {
    SoundWorld world;
    CarEntity* car = world.ShowCar();
    ASSERT_NE(car, nullptr);
    auto input = std::make_shared<SetInput>();
    car->AddComponent(input);
    car->AddComponent(std::make_shared<CarWheelSizeControl>());
    // The wheels settle at the input's 0.5 before the player is attached, so it starts out silent.
    world.Run(5);
    car->AddComponent(std::make_shared<CarWheelSizeChangeAudioPlayer>());
    world.Run(5);
    auto* player =
        static_cast<CarWheelSizeChangeAudioPlayer*>(car->GetComponent(CarWheelSizeChangeAudioPlayer::UniqueId()));
    EXPECT_FALSE(player->IsAudioPlaying());

    // The step from 0.5 to 0.9 sets the wheels changing; three frames later they are still on
    // their way.
    input->value = 0.9f;
    world.Run(3);
    EXPECT_TRUE(player->IsAudioPlaying());
    EXPECT_TRUE(world.IsPlaying(CarWheelSizeChangeAudioPlayer::WheelResizeSoundId));
    world.Run(30);  // settled, then 0.2 s, then the fade-out
    EXPECT_FALSE(player->IsAudioPlaying());
    EXPECT_FALSE(world.IsPlaying(CarWheelSizeChangeAudioPlayer::WheelResizeSoundId));

    // The raw player pointer isn't used after this, since the component is expected to be gone; it
    // is looked up by id again.
    car->RemoveComponent(CarWheelSizeControl::UniqueId());
    world.Run(3);
    EXPECT_EQ(car->GetComponent(CarWheelSizeChangeAudioPlayer::UniqueId()), nullptr)
        << "without a size control it removes itself";
}

TEST(CarSoundTest, TheJumpFlagIsSetByTheCarsJumpAndClearedOnceTheCarIsOffTheGround) {
    SoundWorld world;
    CarEntity* car = world.ShowCar();
    ASSERT_NE(car, nullptr);
    car->AddComponent(std::make_shared<CarStableDetector>());
    auto flag = std::make_shared<CarJumpAudioPlayer>();
    car->AddComponent(flag);
    world.Run(30);
    // The event alone gives the car no speed, so it stays on the road and the flag must hold. The
    // flag is read before another frame runs, so it has to be set while the event is being fired.
    // The velocity of 8 set further down is what lifts the car and clears it.
    car->FireComponentInnerEvent(nullptr, OnCarJumpInnerEventArgs::Create(8.0f));
    EXPECT_TRUE(flag->NeedPlayAudio());
    world.Run(2);
    EXPECT_TRUE(flag->NeedPlayAudio()) << "still on the ground";
    car->Rigidbody()->SetVelocity({0.0f, 8.0f, 0.0f});
    world.Run(20);
    EXPECT_FALSE(flag->NeedPlayAudio());
}

}  // namespace
}  // namespace game
