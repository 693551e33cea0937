#pragma once

#include "platform/assets/FieldSet.h"
#include "platform/engine/Behaviour.h"
#include "platform/render/Camera.h"
#include "platform/vcam/VirtualCamera.h"

namespace platform {
class Camera;
class VirtualCamera;
}  // namespace platform

namespace game {

// The race scene's camera behaviour. Placeholder until the race cameras land: it knows the game camera and the
// race virtual camera, and which instance is current; following targets and rendering switches come later.
class CameraManager final : public platform::Behaviour {
public:
    static CameraManager* Current() { return current; }
    platform::Camera* Camera() const { return camera; }
    platform::VirtualCamera* RaceVirtualCamera() const { return raceVirtualCamera; }

    static void Describe(platform::FieldSet<CameraManager>& f) {
        f.Field("camera", &CameraManager::camera).Field("raceVirtualCamera", &CameraManager::raceVirtualCamera);
    }

protected:
    void Awake() override { current = this; }
    void OnDestroy() override {
        if (current == this) current = nullptr;
    }

private:
    static inline CameraManager* current = nullptr;
    platform::Camera* camera = nullptr;
    platform::VirtualCamera* raceVirtualCamera = nullptr;
};

}  // namespace game
