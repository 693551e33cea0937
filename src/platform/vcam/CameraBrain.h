#pragma once

#include "platform/assets/FieldSet.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"
#include "platform/vcam/VirtualCamera.h"

namespace platform {

class Camera;

// Sits on a real camera and, every late update, moves it to the live virtual camera (the enabled one of highest
// priority). When the live camera changes, the camera blends linearly in position, rotation and field of view
// from where it was to the new one over `defaultBlendTime` seconds of game time (0: a cut). The first pick after
// the brain is enabled is always a cut, so disabling and enabling it resets the view.
class CameraBrain final : public Behaviour {
public:
    float defaultBlendTime = 0.5f;

    VirtualCamera* ActiveVirtualCamera() const { return live.Get(); }
    bool IsBlending() const { return blendLeft > 0.0f; }

    // Late, so targets moved in other late updates are followed in the same frame.
    int ExecutionOrder() const override { return 10000; }
    void OnEnable() override;
    void LateUpdate() override;

    static void Describe(FieldSet<CameraBrain>& f);

private:
    ObjectRef<VirtualCamera> live;
    bool fresh = true;
    float blendLeft = 0.0f;
    float blendTime = 0.0f;
    Vector3 fromPosition;
    Quaternion fromRotation;
    float fromFov = 60.0f;
};

}  // namespace platform
