#pragma once

#include "game/course/road/MainRoadSegmentEntity.h"
#include "platform/engine/Object.h"

namespace game {

// First piece of a main road: the two lanes where the cars start.
class StartRoadSegmentEntity final : public MainRoadSegmentEntity {
public:
    platform::Transform* RightStartPoint() const { return rightStartPoint; }
    platform::Transform* LeftStartPoint() const { return leftStartPoint; }

    static void Describe(platform::FieldSet<StartRoadSegmentEntity>& f);

private:
    platform::ObjectRef<platform::Transform> rightStartPoint;
    platform::ObjectRef<platform::Transform> leftStartPoint;
};

}  // namespace game
