#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/services/sound/SoundProperty.h"
#include "platform/assets/ScriptableObject.h"

namespace game {

// The sound set asset ("Sound/SoundSet.asset"): every game sound by id.
class SoundResourceSet final : public platform::ScriptableObject {
public:
    // The entry with that id, or null.
    const SoundProperty* GetAudio(int id) const;
    const std::vector<std::shared_ptr<SoundProperty>>& SoundProperties() const { return soundProperties; }

    // Reads the list and builds the map. A null entry is logged and ends the map: entries after it are not
    // registered. A repeated id throws.
    void Deserialize(const nlohmann::json& fields, const std::string& assetPath) override;

private:
    std::vector<std::shared_ptr<SoundProperty>> soundProperties;  // as authored; null where a reference was lost
    std::unordered_map<int, const SoundProperty*> soundPropertyMap;
};

}  // namespace game
