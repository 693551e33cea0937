/*
 * Passes the calls a road piece receives on to its elements. For the entity lifecycle and the
 * frame update the base class runs first, then the elements in list order. The physics step and
 * the placement notice go straight to the elements.
 */
#include "game/course/road/RoadSegmentEntity.h"

#include "platform/assets/FieldDescription.h"

#include "game/course/road/RoadElement.h"
#include "platform/engine/Time.h"

namespace game {

void RoadSegmentEntity::Describe(platform::FieldSet<RoadSegmentEntity>& f) {
    f.Field("roadElements", &RoadSegmentEntity::roadElements);
}

void RoadSegmentEntity::OnInit(void* userData) {
    GameEntityLogic::OnInit(userData);
    ForEachElement([this](RoadElement& element) {
        // The owner is set before OnInit, so an element can already use OwnerRoad() there.
        element.SetOwner(this);
        element.OnInit();
    });
}

void RoadSegmentEntity::OnShow(void* userData) {
    GameEntityLogic::OnShow(userData);
    ForEachElement([](RoadElement& element) { element.OnShow(); });
}

void RoadSegmentEntity::OnHide(bool isShutdown, void* userData) {
    GameEntityLogic::OnHide(isShutdown, userData);
    ForEachElement([](RoadElement& element) { element.OnHide(); });
}

void RoadSegmentEntity::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    GameEntityLogic::OnUpdate(elapseSeconds, realElapseSeconds);
    ForEachElement([elapseSeconds](RoadElement& element) { element.OnUpdate(elapseSeconds); });
}

void RoadSegmentEntity::FixedUpdate() {
    // The engine's call doesn't go through the entity lifecycle, so the piece checks for itself
    // that it is shown.
    if (!Available()) return;
    const float step = platform::Time::FixedDeltaTime();
    ForEachElement([step](RoadElement& element) { element.OnFixedUpdate(step); });
}

void RoadSegmentEntity::OnPositionMoved() {
    ForEachElement([](RoadElement& element) { element.OnRoadPositionMoved(); });
}

}  // namespace game
