#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "platform/assets/ScriptableObject.h"
#include "platform/engine/math/AnimationCurve.h"

namespace game::Setting {

// Planar water reflections.
class WaterSetting final : public platform::ScriptableObject {
public:
    int DownSample() const { return downSample; }
    int LayerMask() const { return layerMask; }
    const std::string& DualBlurMaterial() const { return dualBlurMaterial; }
    int BlurBlitCount() const { return blurBlitCount; }

    void Deserialize(const nlohmann::json& fields, const std::string& assetPath) override;

private:
    int downSample = 1;            // texture size = screen size >> downSample
    int layerMask = 1280;          // layers 8 (car) and 10 (road)
    std::string dualBlurMaterial;  // pass 0 blurs down, pass 1 up
    int blurBlitCount = 1;
};

}  // namespace game::Setting
