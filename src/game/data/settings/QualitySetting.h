#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "platform/assets/ScriptableObject.h"
#include "platform/engine/math/AnimationCurve.h"

namespace game::Setting {

class SettingFields;

// The render quality levels the quality system steps down through on slow devices.
class QualitySetting final : public platform::ScriptableObject {
public:
    class QualityConfig {
    public:
        QualityConfig() = default;
        QualityConfig(int targetFrameRate, int resolution, bool enableHDR, bool enableShadow,
                      bool enableWaterReflection)
            : targetFrameRate(targetFrameRate),
              resolution(resolution),
              enableHDR(enableHDR),
              enableShadow(enableShadow),
              enableWaterReflection(enableWaterReflection) {}

        int TargetFrameRate() const { return targetFrameRate; }
        int Resolution() const { return resolution; }
        bool EnableHDR() const { return enableHDR; }
        bool EnableShadow() const { return enableShadow; }
        bool EnableWaterReflection() const { return enableWaterReflection; }
        // Mud deforms only where the device has two-channel 8-bit textures.
        bool EnableMudDeformEffect() const { return enableMudDeformEffect && DeviceSupportsRG16Textures(); }
        const std::vector<int>& SideRoadHideGameObjectsIndices() const { return sideRoadHideGameObjectsIndices; }

        void Read(SettingFields& f);

    private:
        // Every device the game runs on so far renders RG16 textures.
        static bool DeviceSupportsRG16Textures() { return true; }

        int targetFrameRate = 45;  // below this frame rate the level counts as too slow
        int resolution = 1080;     // width the render scale aims at
        bool enableHDR = true;
        bool enableShadow = true;
        bool enableWaterReflection = true;
        bool enableMudDeformEffect = true;
        std::vector<int> sideRoadHideGameObjectsIndices;
    };

    const std::vector<QualityConfig>& Configs() const { return configs; }
    float QualityDegradeCheckTimeThreshold() const { return qualityDegradeCheckTimeThreshold; }

    void Deserialize(const nlohmann::json& fields, const std::string& assetPath) override;

private:
    std::vector<QualityConfig> configs{
        {45, 1080, true, true, true}, {35, 720, false, true, true}, {1, 480, false, false, false}};
    float qualityDegradeCheckTimeThreshold = 8.0f;
};

}  // namespace game::Setting
