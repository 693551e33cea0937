/*
 * Switches from the race camera to the finish road's cameras as the player's car passes through
 * their zones. Attaching aims each configured camera at the car; each physics step then looks for
 * a zone collider around the detector box, and a new one activates its camera and lowers the race
 * camera's priority. Detaching gives the race camera its normal priority back.
 */
#include "game/car/detectors/CarFinishRoadCameraDetector.h"

#include <stdexcept>

#include "game/core/GameLayer.h"
#include "game/core/IRaceState.h"
#include "game/core/utility/CommonUtility.h"
#include "game/course/cameras/CameraManager.h"
#include "game/course/finish/FinishRoadSegmentEntity.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/vcam/VirtualCamera.h"

namespace game {

namespace {

// Does nothing when there is no camera manager or race camera, so detaching during teardown needs
// no check of its own.
void SetRaceCameraPriority(int priority) {
    CameraManager* cameras = CameraManager::Current();
    if (platform::VirtualCamera* race = cameras ? cameras->RaceVirtualCamera() : nullptr) race->SetPriority(priority);
}

}  // namespace

void CarFinishRoadCameraDetector::OnComponentAttach() {
    // Thrown before the base attach, so the refused component never counts as attached.
    if (!OwnerEntityType()->IsPlayer()) throw std::runtime_error("CarFinishRoadCameraDetector 仅能在玩家车辆上生效");
    EntityComponentBase::OnComponentAttach();
    // Forgetting the last zone makes the first one found after a new attach count as a change.
    currentDetectedRoadCameraCollider = nullptr;
    finishRoad = IRaceState::Current() ? IRaceState::Current()->FinishRoad(0) : nullptr;
    // Without a finish road there are no cameras to aim, but zone detection still runs and still
    // lowers the race camera.
    if (!finishRoad) return;
    platform::Transform* car = OwnerEntityType()->transform();
    for (const FinishRoadSegmentEntity::CameraConfig& config : finishRoad->CameraConfigs()) {
        if (!config.VirtualCamera()) continue;
        config.VirtualCamera()->SetFollow(car);
        config.VirtualCamera()->SetLookAt(car);
    }
}

void CarFinishRoadCameraDetector::OnComponentDetach() {
    EntityComponentBase::OnComponentDetach();
    SetRaceCameraPriority(RaceCameraPriority);
}

void CarFinishRoadCameraDetector::OnEntityFixedUpdate(float, float) {
    platform::Transform* box = OwnerEntityType()->CarDeceleratorDetectorSizeHandler();
    if (!box) return;
    auto& found = Utility::CommonUtility::CacheOneColliderArray;
    // Between zones the last zone's camera stays live.
    if (platform::Physics::OverlapBoxNonAlloc(box->Position(), box->LossyScale(), found, box->Rotation(),
                                              GameLayerMask::RoadCamera,
                                              platform::QueryTriggerInteraction::Collide) == 0)
        return;
    // The car stays inside a zone for many steps; the cameras are switched only on the step where
    // the collider changes.
    if (found[0] == currentDetectedRoadCameraCollider) return;
    currentDetectedRoadCameraCollider = found[0];
    if (finishRoad) finishRoad->ActiveVirtualCamera(currentDetectedRoadCameraCollider);
    SetRaceCameraPriority(RaceCameraPriorityOnFinishRoad);
}

}  // namespace game
