/*
 * Holds the race scene's camera references, points the virtual camera at a target, and can blank
 * or reset the view. Awake must run before EnableCameraRendering, because it saves the mask
 * restored there.
 */
#include "game/course/cameras/CameraManager.h"

#include "platform/assets/FieldDescription.h"

#include "platform/engine/Transform.h"
#include "platform/tasks/Waits.h"

namespace game {

void CameraManager::Awake() {
    // A later instance takes over here; OnDestroy clears the pointer only if it still names the
    // dying one.
    current = this;
    if (camera) cameraOriginLayerMask = camera->cullingMask;
}

void CameraManager::SetTarget(platform::Transform* target) {
    // Recorded even without a virtual camera. ResetCamerasAsync does not clear it.
    currentTargetTransform = target;
    if (!raceVirtualCamera) return;
    raceVirtualCamera->SetFollow(target);
    raceVirtualCamera->SetLookAt(target);
}

void CameraManager::EnableCameraRendering(bool isEnable) {
    if (camera) camera->cullingMask = isEnable ? cameraOriginLayerMask : 0;
}

platform::Task<> CameraManager::ResetCamerasAsync() {
    if (raceVirtualCamera) {
        raceVirtualCamera->SetFollow(nullptr);
        raceVirtualCamera->SetLookAt(nullptr);
    }
    if (!cameraBrain) co_return;
    // The scene may unload during the frame's wait: hold the brain by a reference that notices.
    const platform::ObjectRef<platform::CameraBrain> brain = cameraBrain;
    brain->SetEnabled(false);
    co_await platform::Yield();
    // Tested again because the brain may have been destroyed during the wait.
    if (brain) brain->SetEnabled(true);
}

}  // namespace game

namespace game {

void CameraManager::Describe(platform::FieldSet<CameraManager>& f) {
    f.Field("camera", &CameraManager::camera)
        .Field("cameraBrain", &CameraManager::cameraBrain)
        .Field("raceVirtualCamera", &CameraManager::raceVirtualCamera);
}

}  // namespace game
