#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/render/RendererFeature.h"

namespace platform {
class Material;
}

namespace game {

// The renderer of the mud depth cameras: before the opaque objects, it draws the depth of whatever is on the
// chosen layers (the cars) with an override material into the camera's target.
class MudDepthRenderFeature final : public platform::RendererFeature {
public:
    // The renderer index mud depth cameras name.
    static constexpr int RendererIndex = 1;

    // Draws the filtered renderers' depth for one camera.
    class CustomDepthPass {
    public:
        static constexpr const char* ProfilerTag = "MudDeformDepth";

        CustomDepthPass(int layerMask, std::shared_ptr<platform::Material> depthMaterial);
        void Execute(platform::Camera& camera);
        int ExecuteCount() const { return executeCount; }
        int LayerMask() const { return layerMask; }

    private:
        int layerMask = 0;
        std::shared_ptr<platform::Material> depthMaterial;
        std::vector<std::string> shaderTags;
        int executeCount = 0;
    };

    int layerMask = 1 << 8;
    std::shared_ptr<platform::Material> depthMaterial;

    void Create() override;
    void AddRenderPasses(platform::Camera& camera) override;
    const CustomDepthPass* Pass() const { return customDepthPass.get(); }

private:
    std::unique_ptr<CustomDepthPass> customDepthPass;
};

}  // namespace game
