#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "platform/assets/ScriptableObject.h"
#include "platform/engine/math/AnimationCurve.h"

namespace game::Setting {

// Keys of the ad-mediation service and the rules for interstitials.
class AdvertisementSetting final : public platform::ScriptableObject {
public:
    const std::string& Key() const { return key; }
    int InterstitialAdCanPlayMinLevel() const { return interstitialAdCanPlayMinLevel; }
    float InterstitialAdCoolDownSeconds() const { return interstitialAdCoolDownSeconds; }
    bool SuccessRewardAdResetInterstitialAdCoolDown() const { return successRewardAdResetInterstitialAdCoolDown; }
    // Wall-clock seconds an ad may stay on screen without the service reporting its end; then it counts as closed
    // without reward.
    float ShowAdTimeoutSeconds() const { return showAdTimeoutSeconds; }
    // The ad units of the running platform: the iPhone's on an iPhone, the Android ones everywhere else.
    const std::string& InterstitialKey() const { return OnIPhone() ? iosInterstitialKey : androidInterstitialKey; }
    const std::string& RewardKey() const { return OnIPhone() ? iosRewardKey : androidRewardKey; }
    const std::string& BannerKey() const { return OnIPhone() ? iosBannerKey : androidBannerKey; }

    void Deserialize(const nlohmann::json& fields, const std::string& assetPath) override;

private:
    static bool OnIPhone();

    std::string key;
    std::string androidInterstitialKey;
    std::string androidRewardKey;
    std::string androidBannerKey;
    std::string iosInterstitialKey;
    std::string iosRewardKey;
    std::string iosBannerKey;
    int interstitialAdCanPlayMinLevel = 3;
    float interstitialAdCoolDownSeconds = 60.0f;  // unscaled seconds
    bool successRewardAdResetInterstitialAdCoolDown = true;
    float showAdTimeoutSeconds = 60.0f;
};

}  // namespace game::Setting
