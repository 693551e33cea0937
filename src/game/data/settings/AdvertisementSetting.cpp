/*
 * Fills the ad settings from an asset's JSON fields and picks the platform whose ad units the
 * accessors return.
 */
#include "game/data/settings/AdvertisementSetting.h"

#include "game/data/settings/SettingFields.h"

#include "platform/engine/Application.h"

namespace game::Setting {

// Asked anew at each call of a platform key accessor, nothing is cached; any platform other than
// IPhonePlayer gets the Android units.
bool AdvertisementSetting::OnIPhone() {
    return platform::Application::Platform() == platform::RuntimePlatform::IPhonePlayer;
}

void AdvertisementSetting::Deserialize(const nlohmann::json& fields, const std::string& assetPath) {
    SettingFields f(fields, assetPath);
    // Each name is the JSON key and must match the asset's spelling.
    f.Read("key", key);
    f.Read("androidInterstitialKey", androidInterstitialKey);
    f.Read("androidRewardKey", androidRewardKey);
    f.Read("androidBannerKey", androidBannerKey);
    f.Read("iosInterstitialKey", iosInterstitialKey);
    f.Read("iosRewardKey", iosRewardKey);
    f.Read("iosBannerKey", iosBannerKey);
    f.Read("interstitialAdCanPlayMinLevel", interstitialAdCanPlayMinLevel);
    f.Read("interstitialAdCoolDownSeconds", interstitialAdCoolDownSeconds);
    f.Read("successRewardAdResetInterstitialAdCoolDown", successRewardAdResetInterstitialAdCoolDown);
    f.Read("showAdTimeoutSeconds", showAdTimeoutSeconds);
    f.Finish();
}

}  // namespace game::Setting
