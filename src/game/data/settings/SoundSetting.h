/*
 * Holds one speed threshold for grounded audio. It starts at 5 and changes only through
 * Deserialize, so an object that was never deserialized still gives a usable value.
 */
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "platform/assets/ScriptableObject.h"
#include "platform/engine/math/AnimationCurve.h"

namespace game::Setting {

// Sound tuning.
class SoundSetting final : public platform::ScriptableObject {
public:
    float GroundedAudioRequiresMinGroundedSpeed() const { return groundedAudioRequiresMinGroundedSpeed; }

    void Deserialize(const nlohmann::json& fields, const std::string& assetPath) override;

private:
    float groundedAudioRequiresMinGroundedSpeed = 5.0f;
};

}  // namespace game::Setting
