#pragma once

#include <vector>

#include "game/course/road/HideGameObjectsAssemble.h"
#include "game/course/road/RoadSegmentEntity.h"
#include "platform/engine/Object.h"

namespace platform {
class Transform;
}

namespace game {

// Scenery beside a main piece, with decoration groups that a quality level can hide.
class SideRoadEntity final : public RoadSegmentEntity {
public:
    SideRoadEntity() : hideGameObjectsAssembles(1) {}

    bool NeedEntityComponent() const override { return false; }

    platform::Transform* LeftAnchor() const { return leftAnchor; }
    platform::Transform* RightAnchor() const { return rightAnchor; }
    const std::vector<HideGameObjectsAssemble>& HideGameObjectsAssembles() const { return hideGameObjectsAssembles; }

    // Shows every group, then hides the groups at `indices` (indices outside the list are skipped). Null
    // changes nothing.
    void EnableHideGameObjectAssemble(const std::vector<int>* indices);

    static void Describe(platform::FieldSet<SideRoadEntity>& f);

private:
    platform::ObjectRef<platform::Transform> leftAnchor;
    platform::ObjectRef<platform::Transform> rightAnchor;
    std::vector<HideGameObjectsAssemble> hideGameObjectsAssembles;
};

}  // namespace game
