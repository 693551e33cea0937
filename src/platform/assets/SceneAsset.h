#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "platform/assets/Asset.h"

namespace platform {

class Scene;

// A scene file (".scene"): {"objects": [object nodes]}, the scene's root objects in the template format.
class SceneAsset final : public Asset {
public:
    SceneAsset(std::string storePath, nlohmann::json document);

    const nlohmann::json& Document() const { return document; }

    // Builds the root objects into `scene` and activates them as the file says. References between roots start
    // with the root's name ("Cameras/Main#Camera"). Throws AssetError; nothing is left behind then.
    void BuildInto(Scene* scene) const;

private:
    std::string file;
    nlohmann::json document;
};

}  // namespace platform
