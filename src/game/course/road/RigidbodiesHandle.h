#pragma once

#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"

namespace platform {
class Rigidbody;
class Transform;
}  // namespace platform

namespace game {

// Records the local poses and parents of a set of bodies so that breakable and falling pieces can be put back
// exactly when their road piece is hidden. Bodies destroyed since the recording are skipped.
class RigidbodiesHandle {
public:
    // The recorded bodies (destroyed ones read null).
    std::vector<platform::Rigidbody*> Rigidbodies() const;

    // Replaces every earlier recording.
    void RecordRigidbodies(const std::vector<platform::Rigidbody*>& content);
    // Puts every body back under its recorded parent at its recorded local pose, asleep, kinematic as asked.
    void ResetRigidbodies(bool enableKinematic);
    // Puts to sleep each loose body that has fallen below `floorY` (off the course, falling for ever): it would
    // otherwise stay awake the rest of the race. It waits there for the reset.
    void SettleFallen(float floorY);
    // How far below its element a loose piece counts as fallen off the course (the finale's winner drops 20 m).
    static constexpr float kFallenDepth = 50.0f;
    void EnableKinematic(bool isEnable);
    void EnableUseGravity(bool isEnable);
    // The bodies' own objects (not their children).
    void SetLayers(int layer);

private:
    std::vector<platform::ObjectRef<platform::Rigidbody>> rigidbodies;
    std::vector<platform::Vector3> originPositions;
    std::vector<platform::Quaternion> originRotations;
    std::vector<platform::Vector3> originLocalScales;
    std::vector<platform::ObjectRef<platform::Transform>> originParents;
    bool recorded = false;
};

}  // namespace game
