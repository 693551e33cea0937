/*
 * Registers the two start points with the field description, after the fields of the main road
 * segment, so both can be set from data by name.
 */
#include "game/course/road/StartRoadSegmentEntity.h"

#include "platform/assets/FieldDescription.h"
#include "platform/engine/Transform.h"

namespace game {

void StartRoadSegmentEntity::Describe(platform::FieldSet<StartRoadSegmentEntity>& f) {
    f.Base<MainRoadSegmentEntity>()
        .Field("rightStartPoint", &StartRoadSegmentEntity::rightStartPoint)
        .Field("leftStartPoint", &StartRoadSegmentEntity::leftStartPoint);
}

}  // namespace game
