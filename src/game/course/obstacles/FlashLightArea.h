#pragma once

#include <memory>
#include <vector>

#include "game/core/utility/SimpleObjectPool.h"
#include "game/course/road/RoadElement.h"

namespace platform {
class ParticleSystem;
class Transform;
}  // namespace platform

namespace game {

// Flashes of light at random points of a box, a few at a time, each living 2 s.
class FlashLightArea final : public RoadElement {
public:
    struct FxInfo {
        platform::ObjectRef<platform::ParticleSystem> fx;
        float timer = 0.0f;  // seconds of life left
    };

    const std::vector<FxInfo>& PlayingFxs() const { return playingFxs; }

    void OnInit() override;
    void OnHide() override;
    void OnUpdate(float elapseSeconds) override;
    void OnRoadPositionMoved() override;
    void FillPool();
    void RefreshTimer();

    static void Describe(platform::FieldSet<FlashLightArea>& f);

private:
    static constexpr float FxLifeSeconds = 2.0f;

    platform::ParticleSystem* flashLightFxPrefab = nullptr;
    platform::Transform* areaHandler = nullptr;
    int maxCount = 0;
    float minIntervalSeconds = 0.0f;
    float maxIntervalSeconds = 1.0f;
    float timer = 0.0f;
    std::unique_ptr<SimpleObjectPool<platform::ParticleSystem>> fxPool;
    std::vector<FxInfo> playingFxs;
};

}  // namespace game
