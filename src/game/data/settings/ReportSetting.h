/*
 * Keeps the identifiers of two attribution services as text, with separate values for iOS and
 * Android. Deserialize fills them from the asset and the getters return them unchanged; choosing
 * the value for the running platform is up to the caller.
 */
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "platform/assets/ScriptableObject.h"
#include "platform/engine/math/AnimationCurve.h"

namespace game::Setting {

// Keys and tokens that start the analytics services.
class ReportSetting final : public platform::ScriptableObject {
public:
    const std::string& AttributionDevKeyIOS() const { return attributionDevKeyIOS; }
    const std::string& AttributionDevKeyAndroid() const { return attributionDevKeyAndroid; }
    const std::string& AttributionIosAppId() const { return attributionIosAppId; }
    const std::string& SecondAttributionAppTokenAndroid() const { return secondAttributionAppTokenAndroid; }
    const std::string& SecondAttributionAppTokenIOS() const { return secondAttributionAppTokenIOS; }

    void Deserialize(const nlohmann::json& fields, const std::string& assetPath) override;

private:
    // No defaults are given, so a field missing from the asset stays empty and raises no error.
    // Callers have to check for that themselves.
    std::string attributionDevKeyIOS;
    std::string attributionDevKeyAndroid;
    std::string attributionIosAppId;
    std::string secondAttributionAppTokenAndroid;
    std::string secondAttributionAppTokenIOS;
};

}  // namespace game::Setting
