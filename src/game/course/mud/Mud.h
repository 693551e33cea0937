#pragma once

#include <memory>

#include "game/course/road/ICarDecelerator.h"
#include "game/course/road/RoadElement.h"
#include "platform/render/RenderPipelineManager.h"

namespace platform {
class Camera;
class Material;
class MeshFilter;
class MeshRenderer;
class RenderTexture;
class Transform;
}  // namespace platform

namespace game {

// A mud stretch: slows the cars that drive through it (more on small wheels) and keeps their tracks. An
// orthographic depth camera under the mud sees what presses into it; a chain of texture passes adds that to a
// height map the mud's material deforms by. The camera runs only while a car of this road is in the active stretch
// and only when the quality level allows deformation.
class Mud final : public RoadElement, public ICarDecelerator {
public:
    float MINWheelSizeMaxSpeedDecrease() const override { return minWheelSizeMaxSpeedDecrease; }
    float MAXWheelSizeMaxSpeedDecrease() const override { return maxWheelSizeMaxSpeedDecrease; }
    bool ActiveFunction() const { return activeFunction; }
    bool DisableFunctionByQuality() const { return disableFunctionByQuality; }
    platform::Camera* DepthCamera() const { return depthCamera; }
    const std::shared_ptr<platform::RenderTexture>& CurrentDepthTexture() const { return currentDepthTexture; }
    const std::shared_ptr<platform::RenderTexture>& DepthFinalTexture() const { return depthFinalTexture; }
    const std::shared_ptr<platform::Material>& MudMaterial() const { return mudMaterial; }
    // Texture passes run so far (tests, diagnostics).
    int DeformProcessCount() const { return deformProcessCount; }

    void OnInit() override;
    void OnShow() override;
    void OnHide() override;
    void OnDispose() override;
    void OnUpdate(float elapseSeconds) override;
    void OnRoadPositionMoved() override;

    void DrawMudBaseDepth();
    void MudDeformTextureProcess();
    void ActiveMudFunction();
    void DeActiveMudFunction();
    void OnEndCameraRendering(platform::Camera* camera);

    static void Describe(platform::FieldSet<Mud>& f);

private:
    void SubscribeEndCameraRendering(bool subscribe);

    platform::MeshFilter* meshFilter = nullptr;
    platform::MeshRenderer* meshRenderer = nullptr;
    platform::Transform* activeAreaSizeHandler = nullptr;
    platform::Transform* effectAreaSizeHandler = nullptr;
    platform::Camera* depthCamera = nullptr;
    std::shared_ptr<platform::Material> depthMaterial, depthAdditiveMaterial, protrudeMaterial, trackMaskMaterial,
        trackMaskAdditiveMaterial, trackMaskProtrudeMaterial;
    std::shared_ptr<platform::RenderTexture> baseDepthTexture, currentDepthTexture, nonProtrudeTexture,
        protrudeMaskTexture, depthFinalTexture;
    float minWheelSizeMaxSpeedDecrease = 10.0f;
    float maxWheelSizeMaxSpeedDecrease = 0.0f;
    bool activeFunction = true;
    std::shared_ptr<platform::Material> mudMaterial;
    bool disableFunctionByQuality = false;

    platform::CameraRenderEvent::HandlerId endCameraRenderingHandler = 0;
    int deformProcessCount = 0;
};

}  // namespace game
