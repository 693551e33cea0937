/*
 * Lists the orbit camera's tunable fields by name for the asset system.
 */
#include "game/course/cameras/RotateLookCameraEntity.h"

#include "platform/assets/FieldDescription.h"
#include "platform/engine/Transform.h"

namespace game {

// The strings are the fields' names in data; renaming a member does not require changing them.
void RotateLookCameraEntity::Describe(platform::FieldSet<RotateLookCameraEntity>& f) {
    f.Field("targetTransform", &RotateLookCameraEntity::targetTransform)
        .Field("initialDistance", &RotateLookCameraEntity::initialDistance)
        .Field("dragRotateSpeed", &RotateLookCameraEntity::dragRotateSpeed)
        .Field("stopRotateTime", &RotateLookCameraEntity::stopRotateTime)
        .Field("scrollZoomSpeed", &RotateLookCameraEntity::scrollZoomSpeed);
}

}  // namespace game
