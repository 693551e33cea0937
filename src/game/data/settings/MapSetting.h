#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "platform/assets/ScriptableObject.h"
#include "platform/engine/math/AnimationCurve.h"

namespace game::Setting {

// Names of the map resource sets, in the order blocks of five levels use them.
class MapSetting final : public platform::ScriptableObject {
public:
    const std::vector<std::string>& MapResourceNames() const { return mapResourceNames; }

    void Deserialize(const nlohmann::json& fields, const std::string& assetPath) override;

private:
    std::vector<std::string> mapResourceNames;
};

}  // namespace game::Setting
