/*
 * Keeps the two amounts of a daily reward, 150 coins and 50 diamonds until Deserialize reads
 * others. The getters return plain copies, so callers cannot change the setting through them.
 */
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "platform/assets/ScriptableObject.h"
#include "platform/engine/math/AnimationCurve.h"

namespace game::Setting {

// Coins and diamonds of one daily reward.
class VipRewardSetting final : public platform::ScriptableObject {
public:
    int CoinRewardCountEachDay() const { return coinRewardCountEachDay; }
    int DiamondRewardCountEachDay() const { return diamondRewardCountEachDay; }

    void Deserialize(const nlohmann::json& fields, const std::string& assetPath) override;

private:
    int coinRewardCountEachDay = 150;
    int diamondRewardCountEachDay = 50;
};

}  // namespace game::Setting
