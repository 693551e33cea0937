#pragma once

#include <memory>

#include "platform/render/RendererFeature.h"

namespace platform {
class RenderTexture;
}

namespace game {

// Before a camera renders anything, copies its colour target into a fixed 1080 × 1920 target and lets it render
// on into that, whatever the screen's size.
class UiCameraScaleUpRenderPass {
public:
    static constexpr int Width = 1080;
    static constexpr int Height = 1920;
    static constexpr const char* BufferName = "UI Scale Up";

    UiCameraScaleUpRenderPass();
    void Setup(platform::RenderTexture* source);
    void Execute();
    // The shader property id of "UIScaleUp", the temporary target's name.
    int TargetId() const { return targetId; }
    // The target the camera renders on into after the copy (kept until the next execution).
    const std::shared_ptr<platform::RenderTexture>& Target() const { return target; }
    int ExecuteCount() const { return executeCount; }

private:
    platform::RenderTexture* source = nullptr;
    int targetId = 0;
    std::shared_ptr<platform::RenderTexture> target;
    int executeCount = 0;
};

class UICameraScaleUpRenderFeature final : public platform::RendererFeature {
public:
    // The renderer a camera names to be scaled up (no camera of the shipped scenes does).
    static constexpr int RendererIndex = 2;

    void Create() override;
    void AddRenderPasses(platform::Camera& camera) override;
    const UiCameraScaleUpRenderPass* Pass() const { return pass.get(); }

private:
    std::unique_ptr<UiCameraScaleUpRenderPass> pass;
};

}  // namespace game
