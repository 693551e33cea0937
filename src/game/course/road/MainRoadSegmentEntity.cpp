/*
 * Binds a main piece's ends, anchors and AI behaviour points to their template fields.
 */
#include "game/course/road/MainRoadSegmentEntity.h"

#include "platform/assets/FieldDescription.h"
#include "platform/engine/Transform.h"

namespace game {

void MainRoadSegmentEntity::Describe(platform::FieldSet<MainRoadSegmentEntity>& f) {
    // Brings in roadElements from the base; without it the piece would have no elements to forward
    // to.
    f.Base<RoadSegmentEntity>()
        .Field("entrance", &MainRoadSegmentEntity::entrance)
        .Field("exit", &MainRoadSegmentEntity::exit)
        .Field("leftAnchor", &MainRoadSegmentEntity::leftAnchor)
        .Field("rightAnchor", &MainRoadSegmentEntity::rightAnchor)
        .Field("aiBehaviourPoints", &MainRoadSegmentEntity::aiBehaviourPoints);
}

}  // namespace game
