#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "platform/assets/ScriptableObject.h"
#include "platform/engine/math/Color.h"
#include "platform/render/Material.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/graphics/Sprite.h"

namespace platform {
class ObjectTemplate;
}

namespace game::Setting {

// The look of one block of five levels: map and race names, a flag, the colours and textures of the shared scene
// materials, and the ground effects cars raise ("Setting/MapResourceSets/<name>.asset").
class MapResourceSet final : public platform::ScriptableObject {
public:
    class MaterialConfig {
    public:
        std::shared_ptr<platform::Material> material;  // a shared scene material
        std::shared_ptr<platform::Texture2D> baseMapTexture;
        platform::Color baseColor = platform::Color::white();
        std::shared_ptr<platform::Texture2D> normalMapTexture;  // none: the material keeps its own
    };

    const std::string& MapName() const { return mapName; }
    const std::string& RaceName() const { return raceName; }
    const std::shared_ptr<platform::Sprite>& FlagSprite() const { return flagSprite; }
    const std::vector<MaterialConfig>& MaterialConfigs() const { return materialConfigs; }
    const std::shared_ptr<platform::ObjectTemplate>& TouchGroundFxPrefab() const { return touchGroundFxPrefab; }
    const std::shared_ptr<platform::ObjectTemplate>& WheelDustFxPrefab() const { return wheelDustFxPrefab; }
    const std::shared_ptr<platform::ObjectTemplate>& NitrogenFxPrefab() const { return nitrogenFxPrefab; }

    // Dresses the shared materials: every object drawn with them changes at once, until another set dresses them.
    void ApplyMaterialConfigs() const;

    void Deserialize(const nlohmann::json& fields, const std::string& assetPath) override;

private:
    std::string mapName = "America";
    std::string raceName = "KORVANE RACE";
    std::shared_ptr<platform::Sprite> flagSprite;
    std::vector<MaterialConfig> materialConfigs;
    std::shared_ptr<platform::ObjectTemplate> touchGroundFxPrefab;
    std::shared_ptr<platform::ObjectTemplate> wheelDustFxPrefab;
    std::shared_ptr<platform::ObjectTemplate> nitrogenFxPrefab;
};

}  // namespace game::Setting
