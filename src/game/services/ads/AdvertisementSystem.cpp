/*
 * Loads and shows banner, interstitial and rewarded ads through the platform's mediation service.
 * InitAsync builds one loader per kind and registers the handlers; the SDK's ready event asks for
 * the first loads, and OnUpdate drives the loaders and the time-out. Showing a full-screen ad
 * stores the caller's callback, sets a showing flag and raises the block. A hidden, failure,
 * reward or time-out path then clears the flag, checks the block and takes the callback. The
 * callback is swapped for null before it is called, so a second closing event for the same show
 * does not report twice.
 */
#include "game/services/ads/AdvertisementSystem.h"

#include <stdexcept>
#include <utility>

#include "game/core/Framework.h"
#include "game/core/events/OnRewardAdvertisementLoadedEventArgs.h"
#include "game/services/ServiceSettings.h"
#include "platform/engine/Application.h"
#include "platform/engine/Time.h"
#include "platform/framework/EventComponent.h"
#include "platform/services/LocalServices.h"
#include "platform/tasks/Waits.h"

namespace game {

namespace {

const Setting::AdvertisementSetting& AdSetting() {
    return ServiceSettings::Advertisement();
}

// Handlers reach the system only while it exists.
template <typename... Args>
auto Forward(const std::shared_ptr<AdvertisementSystem>& system, void (AdvertisementSystem::*handler)(Args...)) {
    // The weak pointer lets the service hold the handler without keeping the system alive; the
    // lock then keeps the system alive for the length of the call.
    return [weak = std::weak_ptr<AdvertisementSystem>(system), handler](Args... args) {
        if (auto s = weak.lock()) ((*s).*handler)(args...);
    };
}

}  // namespace

// Looked up on each use, so a replaced service container is picked up, and a missing one throws
// here instead of giving a null service.
platform::AdMediationService& AdvertisementSystem::Service() const {
    platform::LocalServices* services = platform::LocalServices::Current();
    if (services == nullptr) throw std::runtime_error("AdvertisementSystem: no ad-mediation service");
    return services->Ads();
}

// Unscaled time lets the interstitial cool-down go on while the game stands at time scale 0.
float AdvertisementSystem::Now() {
    return static_cast<float>(platform::Time::UnscaledTime());
}

platform::Task<AdvertisementSystem::Configuration> AdvertisementSystem::InitAsync() {
    auto self = SharedThis(this);
    platform::AdMediationService& ads = Service();
    // The loaders belong to the system and run only from its update.
    rewardAdLoader = std::make_unique<AdLoader>([this](int) { Service().LoadRewardedAd(AdSetting().RewardKey()); });
    interstitialAdLoader =
        std::make_unique<AdLoader>([this](int) { Service().LoadInterstitial(AdSetting().InterstitialKey()); });
    bannerAdLoader = std::make_unique<AdLoader>(
        [this](int) { Service().CreateBanner(AdSetting().BannerKey(), platform::BannerPosition::BottomCenter); });

    ads.SetSdkKey(AdSetting().Key());
    ads.InitializeSdk();

    ads.OnBannerAdLoaded.Add(Forward(self, &AdvertisementSystem::OnBannerAdLoaded));
    ads.OnBannerAdLoadFailed.Add(Forward(self, &AdvertisementSystem::OnBannerAdLoadFailed));
    ads.OnInterstitialLoaded.Add(Forward(self, &AdvertisementSystem::OnInterstitialLoaded));
    ads.OnInterstitialLoadFailed.Add(Forward(self, &AdvertisementSystem::OnInterstitialLoadFailed));
    ads.OnInterstitialAdFailedToDisplay.Add(Forward(self, &AdvertisementSystem::OnInterstitialAdFailedToDisplay));
    ads.OnInterstitialDisplayed.Add(Forward(self, &AdvertisementSystem::OnInterstitialAdDisplayed));
    ads.OnInterstitialHidden.Add(Forward(self, &AdvertisementSystem::OnInterstitialHidden));
    ads.OnRewardedAdLoaded.Add(Forward(self, &AdvertisementSystem::OnRewardedAdLoaded));
    ads.OnRewardedAdLoadFailed.Add(Forward(self, &AdvertisementSystem::OnRewardedAdLoadFailed));
    ads.OnRewardedAdFailedToDisplay.Add(Forward(self, &AdvertisementSystem::OnRewardedAdFailedToDisplay));
    ads.OnRewardedAdDisplayed.Add(Forward(self, &AdvertisementSystem::OnRewardedAdDisplayed));
    ads.OnRewardedAdClicked.Add(Forward(self, &AdvertisementSystem::OnRewardedAdClicked));
    ads.OnRewardedAdHidden.Add(Forward(self, &AdvertisementSystem::OnRewardAdHidden));
    ads.OnRewardedAdReceivedReward.Add(Forward(self, &AdvertisementSystem::OnRewardedAdReceivedReward));
    ads.OnSdkInitialized.Add(Forward(self, &AdvertisementSystem::OnSdkInitialized));
    // Nothing above waits for the SDK. OnSdkInitialized is what fills `configuration`, so a caller
    // can receive it still unset.
    co_return configuration;
}

// No loader has been asked for anything before this event. With no failures counted yet, each
// first load waits 2^(0 + 1) = 2 seconds.
void AdvertisementSystem::OnSdkInitialized(const platform::AdSdkConfiguration& config) {
    configuration = std::make_shared<const platform::AdSdkConfiguration>(config);
    rewardAdLoader->TryLoad();
    interstitialAdLoader->TryLoad();
    bannerAdLoader->TryLoad();
}

void AdvertisementSystem::OnUpdate(float) {
    // Unscaled: ads keep loading while a hint holds the game at time scale 0.
    const float delta = platform::Time::UnscaledDeltaTime();
    // The loaders exist only once InitAsync has run, and updates may come earlier.
    if (bannerAdLoader) bannerAdLoader->Update(delta);
    if (interstitialAdLoader) interstitialAdLoader->Update(delta);
    if (rewardAdLoader) rewardAdLoader->Update(delta);
    GiveUpOnSilentAds();
}

// Ends a show whose closing event has not come. The limit counts real seconds from the Show call,
// not from the moment the ad appears, so it has to cover the playing time too. With a limit of 30,
// a show started at 100 is given up in the first update at 130 or later.
void AdvertisementSystem::GiveUpOnSilentAds() {
    const double now = platform::Time::RealtimeSinceStartup();
    const double timeout = AdSetting().ShowAdTimeoutSeconds();
    if (rewardShowing && now - rewardShowStartTime >= timeout) {
        // Cleared first, so neither the block check nor the callback still finds this show marked
        // as running.
        rewardShowing = false;
        if (rewardAdLoader) rewardAdLoader->TryLoad();
        ReleaseBlockIfNoAdPlays();
        if (auto callback = std::exchange(onRewardAdPlayComplete, nullptr)) callback(false);
        // `rewardDisplayed` records that a display event came, so an ad that never appeared does
        // not trigger a resume.
        if (std::exchange(rewardDisplayed, false)) OnAdvertisementHidden();
    }
    if (interstitialShowing && now - interstitialShowStartTime >= timeout) {
        interstitialShowing = false;
        if (interstitialAdLoader) interstitialAdLoader->TryLoad();
        ReleaseBlockIfNoAdPlays();
        if (auto callback = std::exchange(onInterstitialAdPlayComplete, nullptr)) callback();
        if (std::exchange(interstitialDisplayed, false)) OnAdvertisementHidden();
    }
}

// With a cool-down of 30 and the last time at 50, a request at 79 is refused (29 < 30), while one
// at 80 goes on to the ready check. The last time is set when an interstitial closes and, if the
// setting says so, when a reward is paid.
bool AdvertisementSystem::CanShowInterstitial() const {
    if (Now() - lastInterstitialShownTime < AdSetting().InterstitialAdCoolDownSeconds()) return false;
    return Service().IsInterstitialReady(AdSetting().InterstitialKey());
}

void AdvertisementSystem::ShowInterstitial(std::function<void()> onComplete) {
    if (IsShowingAd()) {
        // One ad at a time: the one on screen keeps its callback and the block.
        if (onComplete) onComplete();
        return;
    }
    if (CanShowInterstitial()) {
        // The callback, flags, start time and block are all in place before the service is called,
        // so a handler that runs during that call already finds them.
        onInterstitialAdPlayComplete = std::move(onComplete);
        interstitialShowing = true;
        interstitialDisplayed = false;
        interstitialShowStartTime = platform::Time::RealtimeSinceStartup();
        EnableBlock(true);
        Service().ShowInterstitial(AdSetting().InterstitialKey());
        return;
    }
    // Refused: the callback is dropped uncalled. An ad still on screen keeps its own callback and block.
    if (!IsShowingAd()) onInterstitialAdPlayComplete = nullptr;
    ReleaseBlockIfNoAdPlays();
}

platform::Task<> AdvertisementSystem::ShowInterstitialAsync() {
    auto self = SharedThis(this);
    // Tested before waiting, because ShowInterstitial drops its callback when no ad can be shown,
    // and the loop below would then never end.
    if (!CanShowInterstitial() || IsShowingAd()) {
        ShowInterstitial(nullptr);
        co_return;
    }
    auto done = std::make_shared<bool>(false);
    ShowInterstitial([done] { *done = true; });
    // Looks once per frame. The flag is set when the ad is hidden, fails to display or times out,
    // so completion does not mean that the ad was seen.
    while (!*done)
        co_await platform::Yield();
}

// Rewarded ads have no cool-down; readiness alone decides.
bool AdvertisementSystem::CanShowReward() const {
    return Service().IsRewardedAdReady(AdSetting().RewardKey());
}

// The callback receives true from OnRewardedAdReceivedReward alone. Another ad on screen, a
// display failure, a time-out or a close without a reward before it gives false.
void AdvertisementSystem::ShowReward(std::function<void(bool)> onComplete) {
    if (IsShowingAd()) {
        // One ad at a time: the one on screen keeps its callback and the block.
        if (onComplete) onComplete(false);
        return;
    }
    if (CanShowReward()) {
        onRewardAdPlayComplete = std::move(onComplete);
        rewardShowing = true;
        rewardDisplayed = false;
        rewardShowStartTime = platform::Time::RealtimeSinceStartup();
        EnableBlock(true);
        Service().ShowRewardedAd(AdSetting().RewardKey());
        return;
    }
    if (!IsShowingAd()) onRewardAdPlayComplete = nullptr;
    ReleaseBlockIfNoAdPlays();
}

platform::Task<bool> AdvertisementSystem::ShowRewardAsync() {
    auto self = SharedThis(this);
    // The same early test as for interstitials: without it, a dropped callback would leave the
    // loop below waiting for a result that never comes.
    if (!CanShowReward() || IsShowingAd()) {
        ShowReward(nullptr);
        co_return false;
    }
    // The optional separates "no result yet" from a result of false, which a plain bool could not
    // do.
    auto result = std::make_shared<std::optional<bool>>();
    ShowReward([result](bool paidOut) { *result = paidOut; });
    while (!result->has_value())
        co_await platform::Yield();
    co_return **result;
}

// Both full-screen kinds share one block, so the end of one must not lift it while the other is
// showing.
void AdvertisementSystem::ReleaseBlockIfNoAdPlays() {
    if (!IsShowingAd()) EnableBlock(false);
}

// The hook is optional: without it no block is raised, and the rest of the ad flow is unchanged.
void AdvertisementSystem::EnableBlock(bool isEnable) {
    if (blackFormEnableBlockHook) blackFormEnableBlockHook(isEnable);
}

void AdvertisementSystem::OnBannerAdLoaded(const std::string&) {
    bannerAdLoader->OnLoadSuccess();
    // A banner goes up as soon as it is loaded. It sets no showing flag and raises no block, so it
    // does not hold back the other kinds.
    Service().ShowBanner(AdSetting().BannerKey());
}

void AdvertisementSystem::OnBannerAdLoadFailed(const std::string&, const platform::AdError&) {
    // The failure must be counted before TryLoad, which computes the wait from the count: the
    // first failure gives 2^(1 + 1) = 4 seconds, the second 8.
    bannerAdLoader->OnLoadFailure();
    bannerAdLoader->TryLoad();
}

void AdvertisementSystem::OnInterstitialLoaded(const std::string&) {
    interstitialAdLoader->OnLoadSuccess();
}

void AdvertisementSystem::OnInterstitialLoadFailed(const std::string&, const platform::AdError&) {
    interstitialAdLoader->OnLoadFailure();
    interstitialAdLoader->TryLoad();
}

void AdvertisementSystem::OnInterstitialAdFailedToDisplay(const std::string&, const platform::AdError&) {
    // A failed display counts like a failed load, so the next attempt backs off in the same way.
    interstitialAdLoader->OnLoadFailure();
    interstitialAdLoader->TryLoad();
    interstitialShowing = false;
    ReleaseBlockIfNoAdPlays();
    // Nothing was paused for an ad that never showed.
    if (auto callback = std::exchange(onInterstitialAdPlayComplete, nullptr)) callback();
}

void AdvertisementSystem::OnInterstitialAdDisplayed(const std::string&) {
    // Late news of an ad already given up on: nothing is paused for it.
    if (!interstitialShowing) return;
    interstitialDisplayed = true;
    OnAdvertisementPlayed();
}

void AdvertisementSystem::OnInterstitialHidden(const std::string&) {
    interstitialAdLoader->TryLoad();
    interstitialShowing = false;
    ReleaseBlockIfNoAdPlays();
    // The cool-down runs from the close, not from the start of the ad. It is set before the
    // callback, so a callback that asks for another interstitial already meets the new cool-down.
    lastInterstitialShownTime = Now();
    ++interstitialAdPlayedCount;
    if (auto callback = std::exchange(onInterstitialAdPlayComplete, nullptr)) callback();
    interstitialDisplayed = false;
    OnAdvertisementHidden();
}

void AdvertisementSystem::OnRewardedAdLoaded(const std::string&) {
    rewardAdLoader->OnLoadSuccess();
    // Tells listeners that a rewarded ad has loaded; without an event component the load still
    // counts.
    if (platform::EventComponent* events = Framework::EventComponent())
        events->Fire(this, OnRewardAdvertisementLoadedEventArgs::Create());
}

void AdvertisementSystem::OnRewardedAdLoadFailed(const std::string&, const platform::AdError&) {
    rewardAdLoader->OnLoadFailure();
    rewardAdLoader->TryLoad();
}

void AdvertisementSystem::OnRewardedAdFailedToDisplay(const std::string&, const platform::AdError&) {
    rewardAdLoader->OnLoadFailure();
    rewardAdLoader->TryLoad();
    rewardShowing = false;
    ReleaseBlockIfNoAdPlays();
    if (auto callback = std::exchange(onRewardAdPlayComplete, nullptr)) callback(false);
    OnAdvertisementHidden();
}

void AdvertisementSystem::OnRewardedAdDisplayed(const std::string&) {
    // The next rewarded ad loads while this one plays.
    rewardAdLoader->TryLoad();
    if (!rewardShowing) return;
    rewardDisplayed = true;
    OnAdvertisementPlayed();
}

void AdvertisementSystem::OnRewardedAdClicked(const std::string&) {
    rewardAdLoader->TryLoad();
}

void AdvertisementSystem::OnRewardAdHidden(const std::string&) {
    rewardAdLoader->TryLoad();
    rewardShowing = false;
    ReleaseBlockIfNoAdPlays();
    // When the reward was paid before the ad closed, the callback is already gone and this false
    // goes nowhere.
    if (auto callback = std::exchange(onRewardAdPlayComplete, nullptr)) callback(false);
    rewardDisplayed = false;
    OnAdvertisementHidden();
}

void AdvertisementSystem::OnRewardedAdReceivedReward(const std::string&, const platform::AdReward&) {
    rewardAdLoader->TryLoad();
    rewardShowing = false;
    ReleaseBlockIfNoAdPlays();
    if (auto callback = std::exchange(onRewardAdPlayComplete, nullptr)) callback(true);
    // With this setting on, a paid reward makes the next interstitial wait a full cool-down from
    // now.
    if (AdSetting().SuccessRewardAdResetInterstitialAdCoolDown()) lastInterstitialShownTime = Now();
    OnAdvertisementHidden();
}

// Acts on iOS only, and OnAdvertisementHidden makes the same platform test, so pause and resume
// stay paired. Each hook may be unset.
void AdvertisementSystem::OnAdvertisementPlayed() {
    if (platform::Application::Platform() != platform::RuntimePlatform::IPhonePlayer) return;
    if (pauseCamerasAndSoundHook) pauseCamerasAndSoundHook();
    if (garageCameraPauseHook) garageCameraPauseHook(true);
}

// Can run twice for one rewarded ad, at the payout and again at the close, so the resume hooks
// must accept a repeated call.
void AdvertisementSystem::OnAdvertisementHidden() {
    if (platform::Application::Platform() != platform::RuntimePlatform::IPhonePlayer) return;
    if (resumeCamerasAndSoundHook) resumeCamerasAndSoundHook();
    if (garageCameraPauseHook) garageCameraPauseHook(false);
}

}  // namespace game
