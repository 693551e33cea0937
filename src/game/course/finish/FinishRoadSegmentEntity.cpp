/*
 * Prepares the finish piece's layers, effect and zone cameras, and switches cameras by priority.
 * The jump line gets its layer once at init. Each show clears the effect, adds a finish-line
 * checker and lowers all the zone cameras, so a piece shown again starts with none of them raised.
 * ActiveVirtualCamera then raises the camera that belongs to a given trigger.
 */
#include "game/course/finish/FinishRoadSegmentEntity.h"

#include "platform/assets/FieldDescription.h"
#include "platform/engine/Transform.h"

#include <memory>

#include "game/core/GameLayer.h"
#include "game/course/finish/FinishRoadFinishLineChecker.h"
#include "platform/engine/GameObject.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/vcam/VirtualCamera.h"

namespace game {

void FinishRoadSegmentEntity::CameraConfig::Describe(platform::FieldSet<FinishRoadSegmentEntity::CameraConfig>& f) {
    f.Field("triggerCollider", &CameraConfig::triggerCollider).Field("virtualCamera", &CameraConfig::virtualCamera);
}

void FinishRoadSegmentEntity::Describe(platform::FieldSet<FinishRoadSegmentEntity>& f) {
    f.Base<MainRoadSegmentEntity>()
        .Field("finishLineAreaHandler", &FinishRoadSegmentEntity::finishLineAreaHandler)
        .Field("finishJumpLineCollider", &FinishRoadSegmentEntity::finishJumpLineCollider)
        .Field("finishLineFx", &FinishRoadSegmentEntity::finishLineFx)
        .Field("cameraConfigs", &FinishRoadSegmentEntity::cameraConfigs);
}

void FinishRoadSegmentEntity::OnInit(void* userData) {
    MainRoadSegmentEntity::OnInit(userData);
    if (finishJumpLineCollider) finishJumpLineCollider->gameObject()->SetLayer(GameLayer::FinishJumpLine);
}

void FinishRoadSegmentEntity::OnShow(void* userData) {
    MainRoadSegmentEntity::OnShow(userData);
    if (finishLineFx) {
        // Particles left from an earlier show would otherwise still be visible when the piece
        // appears again.
        finishLineFx->Stop(true, platform::ParticleSystemStopBehavior::StopEmittingAndClear);
        finishLineFx->Clear(true);
    }
    // Each show gets a new checker object, so nothing held in the previous one carries over.
    AddComponent(std::make_shared<FinishRoadFinishLineChecker>());
    for (const CameraConfig& config : cameraConfigs) {
        if (config.virtualCamera) config.virtualCamera->SetPriority(InactiveCameraPriority);
        if (config.triggerCollider) {
            config.triggerCollider->gameObject()->SetLayer(GameLayer::RoadCamera);
            // As a trigger the zone reports the car's entry without blocking it.
            config.triggerCollider->SetIsTrigger(true);
        }
    }
}

void FinishRoadSegmentEntity::ActiveVirtualCamera(const platform::Collider* collider) {
    // There is no early exit, because the same pass must also lower the camera that was live
    // before. A collider that belongs to no zone leaves all of them at -1.
    for (const CameraConfig& config : cameraConfigs) {
        if (!config.virtualCamera) continue;
        config.virtualCamera->SetPriority(config.triggerCollider == collider ? ActiveCameraPriority
                                                                             : InactiveCameraPriority);
    }
}

}  // namespace game
