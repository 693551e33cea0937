#pragma once

#include "game/course/road/ICarDecelerator.h"
#include "game/course/road/RoadElement.h"

namespace platform {
class MeshFilter;
class MeshRenderer;
class Transform;
}  // namespace platform

namespace game {

// A water stretch: slows the cars that drive through it (more on small wheels) and mirrors the scene while the
// player's car is in its active stretch.
class Water final : public RoadElement, public ICarDecelerator {
public:
    float MINWheelSizeMaxSpeedDecrease() const override { return minWheelSizeMaxSpeedDecrease; }
    float MAXWheelSizeMaxSpeedDecrease() const override { return maxWheelSizeMaxSpeedDecrease; }
    bool ActiveFunction() const { return activeFunction; }

    void OnHide() override;
    void OnRoadPositionMoved() override;
    void OnUpdate(float elapseSeconds) override;
    void ActiveWater();
    void DeActiveWater();

    static void Describe(platform::FieldSet<Water>& f);

private:
    platform::MeshFilter* meshFilter = nullptr;
    platform::MeshRenderer* meshRenderer = nullptr;
    platform::Transform* activeAreaSizeHandler = nullptr;
    float minWheelSizeMaxSpeedDecrease = 10.0f;
    float maxWheelSizeMaxSpeedDecrease = 0.0f;
    bool activeFunction = false;
};

}  // namespace game
