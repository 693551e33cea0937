/*
 * Keeps the asset paths of six mud materials, three for depth and protrusion and three for the
 * track mask. It stores text only: Deserialize copies the paths from the JSON and the getters hand
 * them out, while loading the materials is left to the caller.
 */
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "platform/assets/ScriptableObject.h"
#include "platform/engine/math/AnimationCurve.h"

namespace game::Setting {

// Template materials of deformable mud (asset paths); each mud copies them for its own use.
class MudSetting final : public platform::ScriptableObject {
public:
    // An empty path means that no material is set, either because the field was null or because it
    // was absent from the asset. Test for it before loading.
    const std::string& DepthMaterial() const { return depthMaterial; }
    const std::string& DepthAdditiveMaterial() const { return depthAdditiveMaterial; }
    const std::string& ProtrudeMaterial() const { return protrudeMaterial; }
    const std::string& TrackMaskMaterial() const { return trackMaskMaterial; }
    const std::string& TrackMaskAdditiveMaterial() const { return trackMaskAdditiveMaterial; }
    const std::string& TrackMaskProtrudeMaterial() const { return trackMaskProtrudeMaterial; }

    void Deserialize(const nlohmann::json& fields, const std::string& assetPath) override;

private:
    std::string depthMaterial;
    std::string depthAdditiveMaterial;
    std::string protrudeMaterial;
    std::string trackMaskMaterial;
    std::string trackMaskAdditiveMaterial;
    std::string trackMaskProtrudeMaterial;
};

}  // namespace game::Setting
