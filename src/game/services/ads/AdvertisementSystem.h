#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/core/systems/SystemBase.h"
#include "game/services/ads/AdLoader.h"
#include "platform/services/AdMediationService.h"
#include "platform/tasks/Task.h"

namespace game {

// The game's only door to the ad-mediation service: a rewarded ad, an interstitial and a bottom banner, each
// kept loaded; shows with their completion callbacks; the interstitial cool-down; an input block while an ad
// plays.
class AdvertisementSystem final : public SystemWithId<AdvertisementSystem> {
public:
    using Configuration = std::shared_ptr<const platform::AdSdkConfiguration>;

    // Gives the service its key, starts its initialisation and subscribes the callbacks; completes at once (null:
    // the service has not reported yet). Ads start loading about 2 s after the service reports itself ready.
    platform::Task<Configuration> InitAsync();
    void OnUpdate(float deltaTime) override;

    bool CanShowInterstitial() const;
    // onComplete once the interstitial has closed, failed to display or timed out; at once when another ad is
    // still on screen; never when no interstitial can be shown.
    void ShowInterstitial(std::function<void()> onComplete);
    // Completes when the interstitial has closed or failed to display (at once when it cannot be shown).
    platform::Task<> ShowInterstitialAsync();

    // The service has a rewarded ad ready.
    bool CanShowReward() const;
    // onComplete(true) when the ad paid out, (false) when it was closed early, failed to display, never reported
    // back within the time-out, or was asked for while another ad is still on screen (then at once).
    void ShowReward(std::function<void(bool)> onComplete);
    // The ad's outcome (false at once when it cannot be shown).
    platform::Task<bool> ShowRewardAsync();

    void EnableBlock(bool isEnable);
    int InterstitialAdPlayedCount() const { return interstitialAdPlayedCount; }

    // Service callbacks.
    void OnSdkInitialized(const platform::AdSdkConfiguration& configuration);
    void OnBannerAdLoaded(const std::string& adUnit);
    void OnBannerAdLoadFailed(const std::string& adUnit, const platform::AdError& error);
    void OnInterstitialLoaded(const std::string& adUnit);
    void OnInterstitialLoadFailed(const std::string& adUnit, const platform::AdError& error);
    void OnInterstitialAdFailedToDisplay(const std::string& adUnit, const platform::AdError& error);
    void OnInterstitialAdDisplayed(const std::string& adUnit);
    void OnInterstitialHidden(const std::string& adUnit);
    void OnRewardedAdLoaded(const std::string& adUnit);
    void OnRewardedAdLoadFailed(const std::string& adUnit, const platform::AdError& error);
    void OnRewardedAdFailedToDisplay(const std::string& adUnit, const platform::AdError& error);
    void OnRewardedAdDisplayed(const std::string& adUnit);
    void OnRewardedAdClicked(const std::string& adUnit);
    void OnRewardAdHidden(const std::string& adUnit);
    void OnRewardedAdReceivedReward(const std::string& adUnit, const platform::AdReward& reward);
    // On the iPhone the game's cameras and sound pause around an ad; elsewhere these do nothing.
    void OnAdvertisementPlayed();
    void OnAdvertisementHidden();

    // Hooks for what other subsystems own, until they are wired in: the common black form's full-screen input
    // block (nothing happens while it is not set, as with the form closed), and the iPhone pause of the race and
    // garage cameras and the listener volume (the sound system's).
    static inline std::function<void(bool)> blackFormEnableBlockHook;
    static inline std::function<void()> pauseCamerasAndSoundHook;
    static inline std::function<void()> resumeCamerasAndSoundHook;
    // The garage's camera, off while an ad plays on the iPhone (true) and on again after it (false).
    static inline std::function<void(bool)> garageCameraPauseHook;

    // For tests.
    const AdLoader* RewardAdLoader() const { return rewardAdLoader.get(); }
    const AdLoader* InterstitialAdLoader() const { return interstitialAdLoader.get(); }
    const AdLoader* BannerAdLoader() const { return bannerAdLoader.get(); }
    float LastInterstitialShownTime() const { return lastInterstitialShownTime; }
    bool IsShowingAd() const { return interstitialShowing || rewardShowing; }

private:
    platform::AdMediationService& Service() const;
    static float Now();
    // The block is one switch: it stays up while any ad is still on screen.
    void ReleaseBlockIfNoAdPlays();
    // An ad the service never reported the end of: closed without reward once the time-out has passed.
    void GiveUpOnSilentAds();

    std::unique_ptr<AdLoader> rewardAdLoader;
    std::unique_ptr<AdLoader> interstitialAdLoader;
    std::unique_ptr<AdLoader> bannerAdLoader;
    std::function<void()> onInterstitialAdPlayComplete;
    std::function<void(bool)> onRewardAdPlayComplete;
    float lastInterstitialShownTime = 0.0f;
    int interstitialAdPlayedCount = 0;
    Configuration configuration;
    // An ad asked to show and not yet ended: a refused second show must not take its callback or block away.
    bool interstitialShowing = false;
    bool rewardShowing = false;
    // Wall-clock time each show was asked for, and whether it got on screen (the iPhone pause ran for it).
    double interstitialShowStartTime = 0.0;
    double rewardShowStartTime = 0.0;
    bool interstitialDisplayed = false;
    bool rewardDisplayed = false;
};

}  // namespace game
