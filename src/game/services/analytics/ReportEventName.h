/*
 * Holds the names events are sent under. ReportEventSystem hands them to EventWriter::StartWrite,
 * and the flush also uses the name to look up the second attribution service's token, so changing
 * a string here changes that lookup as well as what the services receive.
 */
#pragma once

namespace game {

// Analytics event names.
struct ReportEventName {
    static constexpr const char* Register = "qox_pub_Progress_Res";
    static constexpr const char* StartLoadingTime = "qox_pub_Progress_StartLoading";
    static constexpr const char* LevelLoadingTime = "qox_pub_Progress_LevelLoading";
    static constexpr const char* RaceStart = "qox_pub_Progress_Start";
    static constexpr const char* RaceWinning = "qox_pub_Progress_Victory";
    static constexpr const char* RaceRestart = "qox_pub_Progress_Restart";
    static constexpr const char* RaceLose = "qox_pub_Progress_Fail";
    // Sent by ReportEvaluationComplete for any outcome; the outcome itself travels as a parameter,
    // apart from the Victory, Restart and Fail events.
    static constexpr const char* EvaluationComplete = "qox_pub_Progress_Finish";
    static constexpr const char* CarUnlocked = "qox_pub_Progress_CarBuy";
    static constexpr const char* CarPartUnlocked = "qox_pub_Progress_PartsUnlock";
    static constexpr const char* WheelUnlocked = "qox_pub_Progress_TyreUnlock";
    static constexpr const char* EnterGarage = "qox_pub_Progress_GarageClick";
    static constexpr const char* PlayInterstitialAd = "qox_pub_ad_Inter";
    static constexpr const char* CloseInterstitialAd = "qox_pub_Ad_WebAdClose";
    static constexpr const char* CloseRewardAd = "qox_pub_ad_reward";
    // Follows both the interstitial and the rewarded-ad event, with no parameters beyond the
    // defaults.
    static constexpr const char* IOS_AD = "IOS_AD";
    static constexpr const char* ATTNotDetermined = "IOS_ATT_NoShow";
    static constexpr const char* ATTAllowed = "IOS_ATT_Allow";
    static constexpr const char* ATTDenied = "IOS_ATT_Refuse";
    static constexpr const char* GetVipDailyReward = "qox_pub_iap_getre";
};

}  // namespace game
