#pragma once

#include <array>
#include <vector>

#include "game/course/road/RigidbodiesHandle.h"
#include "game/course/road/RoadElement.h"
#include "platform/engine/Object.h"

namespace platform {
class Collider;
class Rigidbody;
class Transform;
}  // namespace platform

namespace game {

// A board on the finish road that bursts into its parts when a car drives into it; whole again at every show.
class FinishRoadBreakableBoard final : public RoadElement {
public:
    bool IsBreak() const { return isBreak; }

    void OnInit() override;
    void OnShow() override;
    void OnHide() override;
    void OnUpdate(float elapseSeconds) override;

    static void Describe(platform::FieldSet<FinishRoadBreakableBoard>& f);

private:
    std::vector<platform::ObjectRef<platform::Rigidbody>> partRigidbodies;
    std::vector<platform::ObjectRef<platform::Collider>> partColliders;
    platform::ObjectRef<platform::Transform> triggerVolumeHandler;
    RigidbodiesHandle rigidbodiesHandle;
    bool isBreak = false;
    static inline std::array<platform::Collider*, 1> cacheColliders{};
};

}  // namespace game
