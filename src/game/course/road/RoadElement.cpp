/*
 * Keeps an element's basic state: its cached transform, its owner and the flag that says the road
 * is placed.
 */
#include "game/course/road/RoadElement.h"

#include "platform/assets/FieldDescription.h"

#include "game/course/road/RoadSegmentEntity.h"
#include "platform/engine/Transform.h"

namespace game {

void RoadElement::OnInit() {
    cacheTransform = transform();
}

void RoadElement::SetOwner(RoadSegmentEntity* owner) {
    ownerRoad = owner;
}

void RoadElement::OnHide() {
    // Cleared so that the next show waits for its own placement notice.
    isPositionMoved = false;
}

void RoadElement::OnRoadPositionMoved() {
    isPositionMoved = true;
}

}  // namespace game

namespace game {

void RoadElement::Describe(platform::FieldSet<RoadElement>&) {}

}  // namespace game
