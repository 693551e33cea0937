#pragma once

namespace game {

// Reward taken after a lost race.
struct RaceLoseRewardTypeName {
    static constexpr const char* LuckyWheelReward = "FailTurntableRwAd";
    static constexpr const char* NoThanksReward = "FailNoThanks";
};

}  // namespace game
