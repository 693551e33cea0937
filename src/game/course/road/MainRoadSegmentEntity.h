#pragma once

#include <vector>

#include "game/course/road/AiBehaviourPointLocal.h"
#include "game/course/road/RoadSegmentEntity.h"
#include "platform/engine/Object.h"

namespace platform {
class Transform;
}

namespace game {

// A piece of a driven road: where it starts and ends, where side pieces and a second road hang, and where AI
// cars change wheel size.
class MainRoadSegmentEntity : public RoadSegmentEntity {
public:
    bool NeedEntityComponent() const override { return false; }

    platform::Transform* Entrance() const { return entrance; }
    platform::Transform* Exit() const { return exit; }
    platform::Transform* LeftAnchor() const { return leftAnchor; }
    platform::Transform* RightAnchor() const { return rightAnchor; }
    const std::vector<AiBehaviourPointLocal>& AIBehaviourPoints() const { return aiBehaviourPoints; }

    static void Describe(platform::FieldSet<MainRoadSegmentEntity>& f);

protected:
    platform::ObjectRef<platform::Transform> entrance;
    platform::ObjectRef<platform::Transform> exit;
    platform::ObjectRef<platform::Transform> leftAnchor;
    platform::ObjectRef<platform::Transform> rightAnchor;
    std::vector<AiBehaviourPointLocal> aiBehaviourPoints;
};

}  // namespace game
