#pragma once

#include <vector>

#include "game/core/entity/SystemEntityLogic.h"
#include "platform/assets/FieldSet.h"
#include "platform/engine/Object.h"
#include "platform/engine/math/Vector2.h"

namespace platform {
class Image;
}

namespace game {

// Sweeps a light stripe across the subscribed images: one texture offset ("_LightTexture") of the material they
// render with moves from the start to the end position, then waits before the next pass. Shown for the whole run.
class UIFlowLightMaterialUpdateSystem final : public SystemEntityLogic<UIFlowLightMaterialUpdateSystem> {
public:
    bool NeedEntityComponent() const override { return false; }
    void OnShow(void* userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

    // Null and images already subscribed are ignored.
    void SubscribeImage(platform::Image* image);
    void UnsubscribeImage(platform::Image* image);

    platform::Vector2 CurrentFlowLightPosition() const { return currentFlowLightPosition; }

    static void Describe(platform::FieldSet<UIFlowLightMaterialUpdateSystem>& f);

private:
    float flowLightSpeed = 1.0f;
    platform::Vector2 flowLightStartPosition;
    platform::Vector2 flowLightEndPosition;
    float flowLightInterval = 0.0f;
    float intervalTimer = 0.0f;
    platform::Vector2 currentFlowLightPosition;
    std::vector<platform::ObjectRef<platform::Image>> activeImages;
};

}  // namespace game
