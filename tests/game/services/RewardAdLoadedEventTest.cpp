/*
 * Boots the whole game host and follows one rewarded ad load from the ad service, through the
 * advertisement system, to a subscriber of the framework's event component. Frame numbers taken at
 * both ends show how long the event was queued.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "game/core/Framework.h"
#include "game/core/events/OnRewardAdvertisementLoadedEventArgs.h"
#include "game/services/ads/AdvertisementSystem.h"
#include "game/startup/GameHost.h"
#include "platform/engine/Time.h"
#include "platform/framework/EventComponent.h"
#include "platform/services/LocalServices.h"
#include "platform/tasks/UnobservedErrors.h"
#include "support/GameSession.h"

using namespace game;

TEST(RewardAdLoadedEventTest, EachRewardedLoadIsAQueuedGameEventForTheNextFrameworkUpdate) {
    platform::ResetUnobservedErrorCount();
    const auto dir = std::filesystem::temp_directory_path() / "rollout-reward-ad-event";
    // Clears what an earlier aborted run may have left, so the host starts without saved data.
    std::filesystem::remove_all(dir);
    GameHostOptions options;
    options.dataDir = dir.string();
    GameHost host(options);
    ASSERT_TRUE(test_support::RunUntil(
        host, [&] { return host.CurrentProcedureName() == "ProcedureRace"; }, 600));
    platform::EventComponent* events = Framework::EventComponent();
    if (events == nullptr) GTEST_SKIP() << "the first scene has no event component yet";

    // -1 means not delivered yet; the wait below ends as soon as the handler stores a real frame
    // number.
    std::int64_t deliveredFrame = -1;
    auto onLoaded = [&](void*, const platform::GameEventArgs&) { deliveredFrame = platform::Time::FrameCount(); };
    events->Subscribe(OnRewardAdvertisementLoadedEventArgs::UniqueId(), platform::EventHandler::Of(onLoaded));

    AdvertisementSystem* ads = AdvertisementSystem::Get();
    // Boot may not have created the advertisement system by this point, in which case the test
    // creates and initialises it.
    if (ads == nullptr) {
        ads = SystemBase::Create<AdvertisementSystem>().get();
        ads->InitAsync().Forget();
    }
    platform::AdMediationService& service = platform::LocalServices::Current()->Ads();
    std::int64_t loadedFrame = -1;
    service.OnRewardedAdLoaded.Add([&](const std::string&) { loadedFrame = platform::Time::FrameCount(); });
    ASSERT_TRUE(test_support::RunUntil(
        host, [&] { return deliveredFrame >= 0; }, 2000));
    // A load in frame 100 may be delivered in frame 100 or 101, depending on whether the queue is
    // emptied after the load in that frame.
    EXPECT_GE(deliveredFrame, loadedFrame);
    EXPECT_LE(deliveredFrame, loadedFrame + 1);
    EXPECT_TRUE(ads->CanShowReward());
    // The handler refers to locals declared after host, which are destroyed before it, so the
    // subscription must end while they still exist.
    events->Unsubscribe(OnRewardAdvertisementLoadedEventArgs::UniqueId(), platform::EventHandler::Of(onLoaded));
    EXPECT_EQ(platform::UnobservedErrorCount(), 0);
    std::filesystem::remove_all(dir);
}
