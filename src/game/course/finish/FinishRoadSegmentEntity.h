#pragma once

#include <vector>

#include "game/course/road/MainRoadSegmentEntity.h"
#include "platform/engine/Object.h"

namespace platform {
class BoxCollider;
class Collider;
class ParticleSystem;
class Transform;
class VirtualCamera;
}  // namespace platform

namespace game {

// Last piece of a main road: the finish-line box, the jump line, the finish effect and the cameras that take
// over as the player's car passes their trigger zones. Hosts the finish-line checker while shown.
class FinishRoadSegmentEntity : public MainRoadSegmentEntity {
public:
    // One camera zone: entering the collider makes the camera the live one.
    class CameraConfig {
    public:
        platform::Collider* TriggerCollider() const { return triggerCollider; }
        platform::VirtualCamera* VirtualCamera() const { return virtualCamera; }

        static void Describe(platform::FieldSet<CameraConfig>& f);

        platform::ObjectRef<platform::Collider> triggerCollider;
        platform::ObjectRef<platform::VirtualCamera> virtualCamera;
    };

    static constexpr int ActiveCameraPriority = 100;
    static constexpr int InactiveCameraPriority = -1;

    bool NeedEntityComponent() const override { return true; }

    platform::Transform* FinishLineAreaHandler() const { return finishLineAreaHandler; }
    platform::BoxCollider* FinishJumpLineCollider() const { return finishJumpLineCollider; }
    platform::ParticleSystem* FinishLineFx() const { return finishLineFx; }
    const std::vector<CameraConfig>& CameraConfigs() const { return cameraConfigs; }

    void OnInit(void* userData) override;
    void OnShow(void* userData) override;

    // Makes the camera of the zone whose trigger is `collider` the live one; every other zone's camera steps back.
    void ActiveVirtualCamera(const platform::Collider* collider);

    static void Describe(platform::FieldSet<FinishRoadSegmentEntity>& f);

private:
    platform::ObjectRef<platform::Transform> finishLineAreaHandler;
    platform::ObjectRef<platform::BoxCollider> finishJumpLineCollider;
    platform::ObjectRef<platform::ParticleSystem> finishLineFx;
    std::vector<CameraConfig> cameraConfigs;
};

}  // namespace game
