#pragma once

#include "game/car/CarComponent.h"
#include "platform/engine/Object.h"

namespace platform {
class Collider;
}

namespace game {

class FinishRoadSegmentEntity;

// The player's car only: the finish road's cameras follow it, and the camera of each zone it enters takes over
// from the race camera.
class CarFinishRoadCameraDetector final : public CarComponent<CarFinishRoadCameraDetector> {
public:
    static constexpr int RaceCameraPriority = 10;
    static constexpr int RaceCameraPriorityOnFinishRoad = 0;

    bool NeedFixedUpdate() const override { return true; }
    void OnComponentAttach() override;
    void OnComponentDetach() override;
    void OnEntityFixedUpdate(float elapseSeconds, float realElapseSeconds) override;

    platform::Collider* CurrentDetectedRoadCameraCollider() const { return currentDetectedRoadCameraCollider; }

private:
    platform::ObjectRef<platform::Collider> currentDetectedRoadCameraCollider;
    platform::ObjectRef<FinishRoadSegmentEntity> finishRoad;
};

}  // namespace game
