#include "game/course/road/RoadElement.h"

#include "platform/engine/Transform.h"

namespace game {

void RoadElement::OnInit() {
    cacheTransform = transform();
}

void RoadElement::OnHide() {
    isPositionMoved = false;
}

void RoadElement::OnRoadPositionMoved() {
    isPositionMoved = true;
}

}  // namespace game
