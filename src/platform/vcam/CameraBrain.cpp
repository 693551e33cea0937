/*
 * Each late update asks VirtualCamera for the highest-priority camera, has it update its own pose,
 * then copies or blends that pose onto this object's transform and, where there is one, its
 * Camera. A change of camera stores the present pose as the blend's start; later updates count
 * `blendLeft` down to zero.
 */
#include "platform/vcam/CameraBrain.h"

#include "platform/assets/FieldDescription.h"

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/render/Camera.h"

namespace platform {

void CameraBrain::OnEnable() {
    live.Reset();
    fresh = true;
    blendLeft = 0.0f;
}

void CameraBrain::LateUpdate() {
    VirtualCamera* next = VirtualCamera::HighestPriority();
    Transform* self = transform();
    Camera* camera = GetComponent<Camera>();
    const float dt = Time::DeltaTime();
    if (next != live.Get()) {
        const bool cut = fresh || !live || defaultBlendTime <= 0.0f;
        fromPosition = self->Position();
        fromRotation = self->Rotation();
        fromFov = camera ? camera->fieldOfView : 60.0f;
        blendTime = blendLeft = cut ? 0.0f : defaultBlendTime;
        live = next;
        if (next) next->UpdatePose(dt, true);
    } else if (next) {
        next->UpdatePose(dt, false);
        if (blendLeft > 0.0f) blendLeft -= dt;
    }
    fresh = false;
    if (!next) return;
    Transform* t = next->transform();
    if (blendLeft > 0.0f && blendTime > 0.0f) {
        // With `blendTime` 0.5 and `blendLeft` 0.2, f is 0.6: 60% of the way from the stored start
        // to the new camera's present pose, which may itself be moving.
        const float f = Mathf::Clamp01(1.0f - blendLeft / blendTime);
        self->SetPositionAndRotation(Vector3::Lerp(fromPosition, t->Position(), f),
                                     Quaternion::Slerp(fromRotation, t->Rotation(), f));
        if (camera) camera->fieldOfView = Mathf::Lerp(fromFov, next->fieldOfView, f);
    } else {
        blendLeft = 0.0f;
        self->SetPositionAndRotation(t->Position(), t->Rotation());
        if (camera) camera->fieldOfView = next->fieldOfView;
    }
}

}  // namespace platform

namespace platform {

void CameraBrain::Describe(FieldSet<CameraBrain>& f) {
    f.Field("defaultBlendTime", &CameraBrain::defaultBlendTime);
}

}  // namespace platform
