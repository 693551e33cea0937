// The iPhone's pause around an ad, in the real game: the race camera stops drawing and the sound goes quiet while
// an ad plays; on Android nothing changes. The iPhone also uses its own ad units.
#include <gtest/gtest.h>

#include <string>

#include "game/course/cameras/CameraManager.h"
#include "game/data/GameDataSystem.h"
#include "game/race/start/RaceStartHandleSystem.h"
#include "game/services/ads/AdvertisementSystem.h"
#include "platform/audio/AudioListener.h"
#include "platform/engine/Application.h"
#include "platform/render/Camera.h"
#include "platform/services/AdMediationService.h"
#include "platform/services/LocalServices.h"
#include "support/GameSession.h"

using namespace game;

namespace {

// The platform a test plays, back to Android when it ends (also on a failed assertion).
struct PlayedPlatform {
    // The platform is a process-wide setting, so without the destructor the choice would leak into
    // later tests.
    explicit PlayedPlatform(platform::RuntimePlatform runtime) { platform::Application::SetPlatformForTests(runtime); }
    ~PlayedPlatform() { platform::Application::SetPlatformForTests(platform::RuntimePlatform::Android); }
};

TEST(AdPauseTest, OnTheIPhoneAnAdPausesTheRaceCameraAndTheSoundUntilItEnds) {
    struct Case {
        const char* what;
        platform::RuntimePlatform runtime;
        bool audioEnabled;
        bool pauses;
        float volumeAfter;
        const char* rewardUnit;
    };
    for (const Case c :
         {Case{"android", platform::RuntimePlatform::Android, true, false, 1.0f, "android-rewarded"},
          Case{"iphone", platform::RuntimePlatform::IPhonePlayer, true, true, 1.0f, "ios-rewarded"},
          Case{"iphone muted", platform::RuntimePlatform::IPhonePlayer, false, true, 0.0f, "ios-rewarded"}}) {
        SCOPED_TRACE(c.what);
        // Set before the session is made, so that the game starts up on this platform. As the
        // earlier local it is also destroyed later, so the session still shuts down on the same
        // platform.
        PlayedPlatform played(c.runtime);
        auto dir = test_support::FreshDataDir(std::string("ad-pause-") + c.what);
        PersistenceData save;
        save.level = 3;
        save.isAudioEnabled = c.audioEnabled;
        save.lastVipRewardCollectUnixTime = test_support::kEpoch - 3600;
        save.isAppRateFormShowed = true;
        test_support::WriteSave(dir, save);
        test_support::GameSession session(dir);
        platform::AdMediationService& ads = platform::LocalServices::Current()->Ads();
        ASSERT_TRUE(session.Host().RunUntil([] { return RaceStartHandleSystem::Get() != nullptr; }, 3600));
        // Waiting for this particular unit also proves that the game requested the one belonging
        // to the platform.
        ASSERT_TRUE(session.Host().RunUntil([&] { return ads.IsRewardedAdReady(c.rewardUnit); }, 600));
        platform::Camera* camera = CameraManager::Current()->Camera();
        const int mask = camera->cullingMask;
        // A paused camera is recognised by a mask of 0, so the normal mask must differ from that
        // for the check to mean anything.
        ASSERT_NE(mask, 0);
        const float volumeBefore = platform::AudioListener::Volume();

        // A manual ending keeps the ad open until WatchToEnd, which leaves time to look at the
        // camera and the sound while it plays.
        ads.simulation.ending = platform::AdEnding::Manual;
        bool paid = false;
        AdvertisementSystem::Get()->ShowReward([&paid](bool rewarded) { paid = rewarded; });
        ASSERT_TRUE(session.Host().RunUntil([&] { return ads.IsShowing(); }, 60));
        session.Host().RunFrames(1);
        EXPECT_EQ(camera->cullingMask, c.pauses ? 0 : mask);
        EXPECT_EQ(platform::AudioListener::Volume(), c.pauses ? 0.0f : volumeBefore);
        ads.WatchToEnd();
        session.Host().RunFrames(2);
        EXPECT_TRUE(paid);
        EXPECT_EQ(camera->cullingMask, mask);
        // The end of the ad restores what the player's setting asks for, not simply full volume:
        // with sound switched off in the save it stays at 0. On Android the volume must equal the
        // one before the ad.
        EXPECT_EQ(platform::AudioListener::Volume(), c.pauses ? c.volumeAfter : volumeBefore);
    }
}

}  // namespace
