#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/services/ServiceEvent.h"

namespace platform {

class ServiceCallbackQueue;

struct AdError {
    int code = 0;
    std::string message;
};

struct AdReward {
    std::string label;
    int amount = 0;
};

// What the service reports once it has initialised.
struct AdSdkConfiguration {
    std::string countryCode;
};

enum class BannerPosition { TopCenter, BottomCenter };

enum class AdKind { Rewarded, Interstitial };

// How an ad on screen ends by itself: watched to the end (a rewarded ad pays out), closed early (no reward),
// or not at all until a test calls WatchToEnd() or CloseEarly().
enum class AdEnding { WatchToEnd, CloseEarly, Manual };

// Simulated behaviour of the local mediation service. Delays are unscaled seconds.
struct AdSimulation {
    double initDelaySeconds = 0.5;  // from InitializeSdk to the "initialised" callback
    double fillDelaySeconds = 1.0;  // from a load (or banner creation) to loaded or load-failed
    double showDelaySeconds = 0.1;  // from a show to displayed or failed-to-display
    double watchSeconds = 1.0;      // from displayed to the automatic ending
    bool failLoads = false;
    bool failShows = false;
    AdEnding ending = AdEnding::WatchToEnd;
    bool hiddenBeforeReward = false;  // some networks close the ad before they grant the reward
};

// Local stand-in for the ad-mediation service: same calls and callbacks, simulated fill and show. Every callback
// is delivered through the service callback queue, on the main thread, in a later frame than the call.
class AdMediationService {
public:
    explicit AdMediationService(ServiceCallbackQueue& queue) : queue(queue) {}

    AdSimulation simulation;

    // Initialisation.
    void SetSdkKey(const std::string& key);
    void InitializeSdk();
    bool IsInitialized() const { return initialized; }
    const std::string& SdkKey() const { return sdkKey; }

    // Loads and shows; `adUnit` is the unit identifier the game was configured with.
    void LoadRewardedAd(const std::string& adUnit);
    void LoadInterstitial(const std::string& adUnit);
    void CreateBanner(const std::string& adUnit, BannerPosition position);
    void ShowBanner(const std::string& adUnit);
    bool IsRewardedAdReady(const std::string& adUnit) const { return IsReady(AdKind::Rewarded, adUnit); }
    bool IsInterstitialReady(const std::string& adUnit) const { return IsReady(AdKind::Interstitial, adUnit); }
    void ShowRewardedAd(const std::string& adUnit, const std::string& placement = {},
                        const std::string& customData = {});
    void ShowInterstitial(const std::string& adUnit, const std::string& placement = {},
                          const std::string& customData = {});
    void ShowMediationDebugger() { ++debuggerShownCount; }

    // Callbacks (each with the ad unit).
    ServiceEvent<AdSdkConfiguration> OnSdkInitialized;
    ServiceEvent<std::string> OnBannerAdLoaded;
    ServiceEvent<std::string, AdError> OnBannerAdLoadFailed;
    ServiceEvent<std::string> OnInterstitialLoaded;
    ServiceEvent<std::string, AdError> OnInterstitialLoadFailed;
    ServiceEvent<std::string, AdError> OnInterstitialAdFailedToDisplay;
    ServiceEvent<std::string> OnInterstitialDisplayed;
    ServiceEvent<std::string> OnInterstitialHidden;
    ServiceEvent<std::string> OnRewardedAdLoaded;
    ServiceEvent<std::string, AdError> OnRewardedAdLoadFailed;
    ServiceEvent<std::string, AdError> OnRewardedAdFailedToDisplay;
    ServiceEvent<std::string> OnRewardedAdDisplayed;
    ServiceEvent<std::string> OnRewardedAdClicked;
    ServiceEvent<std::string> OnRewardedAdHidden;
    ServiceEvent<std::string, AdReward> OnRewardedAdReceivedReward;

    // Test hooks for the ad on screen (after it was displayed); its callbacks follow at the next drain.
    bool IsShowing() const { return showing.has_value() && showing->displayed; }
    std::optional<AdKind> ShowingKind() const;
    void WatchToEnd();
    void CloseEarly();
    void ClickAd();

    // What the game asked for.
    bool IsBannerCreated() const { return bannerCreated; }
    bool IsBannerShown() const { return bannerShown; }
    BannerPosition BannerPlace() const { return bannerPosition; }
    const std::string& BannerUnit() const { return bannerUnit; }
    int LoadRequestCount(AdKind kind) const { return kind == AdKind::Rewarded ? rewardedLoads : interstitialLoads; }
    int BannerCreateCount() const { return bannerCreates; }
    int ShowCount(AdKind kind) const { return kind == AdKind::Rewarded ? rewardedShows : interstitialShows; }
    int DebuggerShownCount() const { return debuggerShownCount; }

private:
    struct Show {
        AdKind kind;
        std::string unit;
        int serial;
        bool displayed = false;
    };
    bool IsReady(AdKind kind, const std::string& adUnit) const;
    void Load(AdKind kind, const std::string& adUnit);
    void StartShow(AdKind kind, const std::string& adUnit);
    void Finish(bool watched);
    void FinishIfCurrent(int serial, bool watched);

    ServiceCallbackQueue& queue;
    std::string sdkKey;
    bool initStarted = false;
    bool initialized = false;
    std::map<std::pair<AdKind, std::string>, bool> ready;
    std::optional<Show> showing;
    int nextShowSerial = 1;
    bool bannerCreated = false;
    bool bannerShown = false;
    BannerPosition bannerPosition = BannerPosition::BottomCenter;
    std::string bannerUnit;
    int rewardedLoads = 0;
    int interstitialLoads = 0;
    int bannerCreates = 0;
    int rewardedShows = 0;
    int interstitialShows = 0;
    int debuggerShownCount = 0;
};

}  // namespace platform
