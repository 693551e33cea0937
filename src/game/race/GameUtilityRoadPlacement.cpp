/*
 * Joins course pieces by sliding the second until one of its points meets a point of the first.
 * The public methods only choose the pair of points, and Land does the move. The first piece stays
 * put, so it must already stand in its final place.
 */
#include "game/course/road/MainRoadSegmentEntity.h"
#include "game/course/road/SideRoadEntity.h"
#include "game/race/GameUtility.h"
#include "platform/engine/Transform.h"

namespace game {

namespace {
// The root of `moved` goes where its point `own` lands on `target`.
void Land(platform::Component* moved, const platform::Transform* own, const platform::Transform* target) {
    // A piece that lacks its point, or has no target, stays where it is.
    if (!moved || !own || !target) return;
    platform::Transform* root = moved->transform();
    // The point keeps its offset from the root: with the root at z 10, its point at 4 and the
    // target at 100, the root goes to 106 and the point lands on 100.
    root->SetPosition(target->Position() + (root->Position() - own->Position()));
}
}  // namespace

void GameUtility::AppendRoadSegment(const MainRoadSegmentEntity* prevRoadSegment,
                                    MainRoadSegmentEntity* backRoadSegment) {
    if (!prevRoadSegment || !backRoadSegment) return;
    Land(backRoadSegment, backRoadSegment->Entrance(), prevRoadSegment->Exit());
}

void GameUtility::AppendRoadSegmentAtLeft(const MainRoadSegmentEntity* road, MainRoadSegmentEntity* anotherRoad) {
    if (!road || !anotherRoad) return;
    Land(anotherRoad, anotherRoad->RightAnchor(), road->LeftAnchor());
}

void GameUtility::AppendRoadSideEntityAtRight(const MainRoadSegmentEntity* road, SideRoadEntity* sideRoadEntity) {
    if (!road || !sideRoadEntity) return;
    Land(sideRoadEntity, sideRoadEntity->LeftAnchor(), road->RightAnchor());
}

void GameUtility::AppendRoadSideEntityAtLeft(const MainRoadSegmentEntity* road, SideRoadEntity* sideRoadEntity) {
    if (!road || !sideRoadEntity) return;
    Land(sideRoadEntity, sideRoadEntity->RightAnchor(), road->LeftAnchor());
}

}  // namespace game
