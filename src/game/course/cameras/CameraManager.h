#pragma once

#include "platform/assets/FieldSet.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"
#include "platform/render/Camera.h"
#include "platform/tasks/Task.h"
#include "platform/vcam/CameraBrain.h"
#include "platform/vcam/VirtualCamera.h"

namespace platform {
class Transform;
}

namespace game {

// The race scene's camera rig: the game camera, its virtual-camera brain and the race virtual camera that follows
// the player's car. The newest race scene's instance is Current.
class CameraManager final : public platform::Behaviour {
public:
    static CameraManager* Current() { return current; }
    platform::Camera* Camera() const { return camera; }
    platform::CameraBrain* CameraBrain() const { return cameraBrain; }
    platform::VirtualCamera* RaceVirtualCamera() const { return raceVirtualCamera; }
    platform::Transform* CurrentTargetTransform() const { return currentTargetTransform.Get(); }

    // The race virtual camera follows and looks at `target`.
    void SetTarget(platform::Transform* target);
    // Off renders nothing (while a level loads or a full-screen ad plays); on restores the scene's culling mask.
    void EnableCameraRendering(bool isEnable);
    // Drops the race camera's targets and restarts the brain one frame later, so the next view is a cut.
    platform::Task<> ResetCamerasAsync();

    static void Describe(platform::FieldSet<CameraManager>& f);

protected:
    void Awake() override;
    void OnDestroy() override {
        if (current == this) current = nullptr;
    }

private:
    static inline platform::ObjectRef<CameraManager> current;
    platform::ObjectRef<platform::Camera> camera;
    platform::ObjectRef<platform::CameraBrain> cameraBrain;
    platform::ObjectRef<platform::VirtualCamera> raceVirtualCamera;
    int cameraOriginLayerMask = -1;
    platform::ObjectRef<platform::Transform> currentTargetTransform;
};

}  // namespace game
