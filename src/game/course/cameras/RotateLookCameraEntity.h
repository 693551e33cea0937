/*
 * Holds the target and tuning values of an orbit camera, which RotateCameraControl reads; the
 * motion itself is computed there.
 */
#pragma once

#include "game/core/entity/GameEntityLogic.h"
#include "platform/assets/FieldSet.h"
#include "platform/engine/Object.h"

namespace platform {
class Transform;
}

namespace game {

// An orbit camera: circles its target under drag and zooms under the mouse wheel (RotateCameraControl).
class RotateLookCameraEntity final : public GameEntityLogic {
public:
    platform::Transform* TargetTransform() const { return targetTransform; }
    // Set the target before the control attaches, as it removes itself without one. Later changes
    // take effect at its next update.
    void SetTargetTransform(platform::Transform* target) { targetTransform = target; }
    float InitialDistance() const { return initialDistance; }
    float DragRotateSpeed() const { return dragRotateSpeed; }
    float StopRotateTime() const { return stopRotateTime; }
    float ScrollZoomSpeed() const { return scrollZoomSpeed; }

    static void Describe(platform::FieldSet<RotateLookCameraEntity>& f);

private:
    platform::ObjectRef<platform::Transform> targetTransform;
    float initialDistance = 0.0f;
    float dragRotateSpeed = 10.0f;
    // Seconds until a spin dies out.
    float stopRotateTime = 1.0f;
    float scrollZoomSpeed = 10.0f;
};

}  // namespace game
