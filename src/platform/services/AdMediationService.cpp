/*
 * Simulates an ad network by turning requests into delayed callbacks on a shared queue. A
 * successful load marks a kind and unit as ready, a show uses up that mark and takes the single
 * `showing` slot, and Finish empties the slot before it reports the ending. Each accepted show
 * gets its own serial, so a callback queued for an earlier show cannot act on a later one.
 */
#include "platform/services/AdMediationService.h"

#include "platform/engine/Debug.h"
#include "platform/services/ServiceCallbackQueue.h"

namespace platform {

namespace {
constexpr int kNoFill = 204;
constexpr int kNotReady = -24;
constexpr int kDisplayFailed = -23;
constexpr int kNotInitialised = -1;
}  // namespace

void AdMediationService::SetSdkKey(const std::string& key) {
    sdkKey = key;
    // Keys never go to the log in the clear.
    Debug::Log("ads: SDK key set (" + std::to_string(key.size()) + " characters)");
}

void AdMediationService::InitializeSdk() {
    // Tests the request, not its completion, so a second call during the delay is ignored too and
    // OnSdkInitialized fires at most once.
    if (initStarted) return;
    initStarted = true;
    queue.PostAfter(simulation.initDelaySeconds, [this] {
        // Set before the event, so a handler can request its first load straight away.
        initialized = true;
        OnSdkInitialized.Invoke(AdSdkConfiguration{"ZZ"});
    });
}

bool AdMediationService::IsReady(AdKind kind, const std::string& adUnit) const {
    // A find rather than operator[] keeps the query const and adds no entry. A unit never loaded
    // and one already shown both read as not ready.
    auto it = ready.find({kind, adUnit});
    return it != ready.end() && it->second;
}

void AdMediationService::LoadRewardedAd(const std::string& adUnit) {
    ++rewardedLoads;
    Load(AdKind::Rewarded, adUnit);
}

void AdMediationService::LoadInterstitial(const std::string& adUnit) {
    ++interstitialLoads;
    Load(AdKind::Interstitial, adUnit);
}

void AdMediationService::Load(AdKind kind, const std::string& adUnit) {
    // The outcome is fixed when the load is requested, not when it is delivered. With the default
    // delays, a load requested 0.2 s after InitializeSdk still fails at 1.2 s, although
    // initialisation completed at 0.5 s.
    const bool fail = simulation.failLoads || !initialized;
    const AdError error = initialized ? AdError{kNoFill, "No fill"} : AdError{kNotInitialised, "SDK not initialised"};
    queue.PostAfter(simulation.fillDelaySeconds, [this, kind, adUnit, fail, error] {
        if (fail) {
            (kind == AdKind::Rewarded ? OnRewardedAdLoadFailed : OnInterstitialLoadFailed).Invoke(adUnit, error);
            return;
        }
        // Marked before the event, so a handler can show the ad at once. Loading a ready unit
        // again stores nothing extra: one show uses up both loads.
        ready[{kind, adUnit}] = true;
        (kind == AdKind::Rewarded ? OnRewardedAdLoaded : OnInterstitialLoaded).Invoke(adUnit);
    });
}

void AdMediationService::CreateBanner(const std::string& adUnit, BannerPosition position) {
    ++bannerCreates;
    bannerUnit = adUnit;
    bannerPosition = position;
    const bool fail = simulation.failLoads || !initialized;
    queue.PostAfter(simulation.fillDelaySeconds, [this, adUnit, fail] {
        if (fail) {
            OnBannerAdLoadFailed.Invoke(adUnit, AdError{kNoFill, "No fill"});
            return;
        }
        bannerCreated = true;
        OnBannerAdLoaded.Invoke(adUnit);
    });
}

void AdMediationService::ShowBanner(const std::string& adUnit) {
    // A request that does not match is dropped without a callback and is not remembered, so the
    // caller has to ask again once the banner has loaded.
    if (bannerCreated && adUnit == bannerUnit) bannerShown = true;
}

void AdMediationService::ShowRewardedAd(const std::string& adUnit, const std::string&, const std::string&) {
    ++rewardedShows;
    StartShow(AdKind::Rewarded, adUnit);
}

void AdMediationService::ShowInterstitial(const std::string& adUnit, const std::string&, const std::string&) {
    ++interstitialShows;
    StartShow(AdKind::Interstitial, adUnit);
}

void AdMediationService::StartShow(AdKind kind, const std::string& adUnit) {
    // Bound to a member event, not a local, so the queued lambdas can hold it by reference after
    // this function returns.
    auto& failed = kind == AdKind::Rewarded ? OnRewardedAdFailedToDisplay : OnInterstitialAdFailedToDisplay;
    // The slot is taken from the request on, so a second show is refused even before the first ad
    // is displayed. The refused unit keeps its ready mark.
    if (!IsReady(kind, adUnit) || showing) {
        queue.Post([&failed, adUnit] { failed.Invoke(adUnit, AdError{kNotReady, "Ad not ready"}); });
        return;
    }
    ready[{kind, adUnit}] = false;  // an ad is shown once
    const int serial = nextShowSerial++;
    showing = Show{kind, adUnit, serial};
    queue.PostAfter(simulation.showDelaySeconds, [this, &failed, kind, adUnit, serial] {
        // The show may have ended or been replaced while this callback waited.
        if (!showing || showing->serial != serial) return;
        if (simulation.failShows) {
            // Emptied before the event, so a handler can start another ready ad. The failed unit
            // has already lost its ready mark and needs a new load.
            showing.reset();
            failed.Invoke(adUnit, AdError{kDisplayFailed, "Display failed"});
            return;
        }
        showing->displayed = true;
        (kind == AdKind::Rewarded ? OnRewardedAdDisplayed : OnInterstitialDisplayed).Invoke(adUnit);
        if (simulation.ending == AdEnding::Manual) return;
        const bool watched = simulation.ending == AdEnding::WatchToEnd;
        // With the default delays, an ad requested at 0 s is displayed at 0.1 s and ends at 1.1 s.
        queue.PostAfter(simulation.watchSeconds, [this, serial, watched] { FinishIfCurrent(serial, watched); });
    });
}

std::optional<AdKind> AdMediationService::ShowingKind() const {
    // Unlike IsShowing, this already answers while the show is still waiting to be displayed.
    if (!showing) return std::nullopt;
    return showing->kind;
}

void AdMediationService::WatchToEnd() {
    if (!IsShowing()) return;
    const int serial = showing->serial;
    // An automatic ending may be queued as well. Whichever runs first empties the slot, and the
    // other then finds no matching serial.
    queue.Post([this, serial] { FinishIfCurrent(serial, true); });
}

void AdMediationService::CloseEarly() {
    if (!IsShowing()) return;
    const int serial = showing->serial;
    queue.Post([this, serial] { FinishIfCurrent(serial, false); });
}

void AdMediationService::ClickAd() {
    if (!IsShowing() || showing->kind != AdKind::Rewarded) return;
    // The unit is copied, so the click is still reported if the ad ends before the queue is
    // drained.
    queue.Post([this, unit = showing->unit] { OnRewardedAdClicked.Invoke(unit); });
}

void AdMediationService::FinishIfCurrent(int serial, bool watched) {
    if (showing && showing->serial == serial) Finish(watched);
}

void AdMediationService::Finish(bool watched) {
    // Copied because the reset destroys the original, while the handlers below must already see
    // the slot as free.
    const Show show = *showing;
    showing.reset();
    if (show.kind == AdKind::Interstitial) {
        OnInterstitialHidden.Invoke(show.unit);
        return;
    }
    const AdReward reward{"reward", 1};
    // A watched ad normally reports reward then hidden; with hiddenBeforeReward it reports hidden
    // then reward. An ad closed early reports only hidden.
    if (watched && !simulation.hiddenBeforeReward) OnRewardedAdReceivedReward.Invoke(show.unit, reward);
    OnRewardedAdHidden.Invoke(show.unit);
    if (watched && simulation.hiddenBeforeReward) OnRewardedAdReceivedReward.Invoke(show.unit, reward);
}

}  // namespace platform
