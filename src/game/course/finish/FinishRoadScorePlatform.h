#pragma once

#include <array>
#include <vector>

#include "game/course/road/RigidbodiesHandle.h"
#include "platform/assets/FieldSet.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"
#include "platform/engine/math/Vector3.h"

namespace platform {
class Collider;
class Rigidbody;
class Text3D;
class Transform;
}  // namespace platform

namespace game {

// One score platform past the finish jump line: the coins it pays, shown on it, and two side walls that burst
// when a car hits them.
class FinishRoadScorePlatform final : public platform::Behaviour {
public:
    const std::vector<platform::ObjectRef<platform::Rigidbody>>& RightWallRigidbodies() const {
        return rightWallRigidbodies;
    }
    const std::vector<platform::ObjectRef<platform::Collider>>& RightWallColliders() const {
        return rightWallColliders;
    }
    const std::vector<platform::ObjectRef<platform::Rigidbody>>& LeftWallRigidbodies() const {
        return leftWallRigidbodies;
    }
    const std::vector<platform::ObjectRef<platform::Collider>>& LeftWallColliders() const { return leftWallColliders; }
    int Score() const { return score; }
    bool RightWallBreak() const { return rightWallBreak; }
    bool LeftWallBreak() const { return leftWallBreak; }

    void RecordRigidbodies();
    // Walls whole again, their colliders off.
    void ResetPlatform();
    void SetScore(int value);
    // Bursts a wall whose trigger volume holds a car collider.
    void CheckCollision();
    // Grows the world box `lo`..`hi` by the volumes of the walls still whole (what CheckCollision looks at).
    void EncloseWholeWalls(platform::Vector3& lo, platform::Vector3& hi) const;
    platform::Transform* RightWallVolume() const { return rightWallTriggerVolumeHandler; }
    platform::Transform* LeftWallVolume() const { return leftWallTriggerVolumeHandler; }

    static void Describe(platform::FieldSet<FinishRoadScorePlatform>& f);

private:
    bool CheckWall(platform::Transform* volume, const std::vector<platform::ObjectRef<platform::Rigidbody>>& bodies,
                   const std::vector<platform::ObjectRef<platform::Collider>>& colliders);

    platform::ObjectRef<platform::Text3D> scoreText;
    platform::ObjectRef<platform::Transform> wallRoot;
    std::vector<platform::ObjectRef<platform::Rigidbody>> rightWallRigidbodies;
    std::vector<platform::ObjectRef<platform::Collider>> rightWallColliders;
    std::vector<platform::ObjectRef<platform::Rigidbody>> leftWallRigidbodies;
    std::vector<platform::ObjectRef<platform::Collider>> leftWallColliders;
    float blockMass = 20.0f;
    platform::ObjectRef<platform::Transform> rightWallTriggerVolumeHandler;
    platform::ObjectRef<platform::Transform> leftWallTriggerVolumeHandler;
    bool rightWallBreak = false;
    bool leftWallBreak = false;
    int score = 0;
    RigidbodiesHandle rigidbodiesHandle;
    static inline std::array<platform::Collider*, 1> cacheColliders{};
};

}  // namespace game
