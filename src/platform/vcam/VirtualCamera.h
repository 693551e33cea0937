#pragma once

#include <cstdint>
#include <vector>

#include "platform/assets/FieldSet.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"

namespace platform {

// A camera pose that a CameraBrain may take over: it follows `Follow` at `followOffset` (in world axes) and turns
// to face `LookAt`, each with optional damping (seconds to close most of the gap; 0 = rigid). Without targets it
// keeps its own transform's pose. The enabled one with the highest priority is live; among equals, the one enabled
// (or prioritised) last.
class VirtualCamera final : public Behaviour {
public:
    int priority = 10;
    ObjectRef<Transform> follow;
    ObjectRef<Transform> lookAt;
    Vector3 followOffset{0.0f, 0.0f, -10.0f};
    float positionDamping = 0.0f;
    float rotationDamping = 0.0f;
    float fieldOfView = 60.0f;

    int Priority() const { return priority; }
    void SetPriority(int p) { priority = p; }
    Transform* Follow() const { return follow.Get(); }
    void SetFollow(Transform* t) { follow = t; }
    Transform* LookAt() const { return lookAt.Get(); }
    void SetLookAt(Transform* t) { lookAt = t; }
    // Makes this the most recent among cameras of its priority.
    void Prioritize();

    // Moves the transform to where the targets want it; `snap` skips damping (the first frame live).
    void UpdatePose(float deltaTime, bool snap);

    // The live camera among the enabled ones, or null.
    static VirtualCamera* HighestPriority();
    static const std::vector<VirtualCamera*>& EnabledCameras() { return enabledCameras; }

    ~VirtualCamera() override;
    void OnEnable() override;
    void OnDisable() override;

    static void Describe(FieldSet<VirtualCamera>& f);

private:
    static inline std::vector<VirtualCamera*> enabledCameras;
    static inline std::uint64_t nextActivation = 1;
    std::uint64_t activation = 0;
};

}  // namespace platform
