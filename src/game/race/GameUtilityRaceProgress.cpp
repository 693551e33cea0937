/*
 * Measures how far a car has come along the course from z coordinates alone, and finds the
 * segments it is measured against. The shorter GetCarRaceProgress looks the course up and hands it
 * to the longer one, which does the arithmetic. The lookups ask the running RaceRoadSystem first
 * and use the references kept here, filled by SetRaceRoad, only when no such system exists.
 */
#include <stdexcept>

#include "game/car/CarEntity.h"
#include "game/course/finish/FinishRoadSegmentEntity.h"
#include "game/course/road/StartRoadSegmentEntity.h"
#include "game/race/GameUtility.h"
#include "game/race/RaceRoadSystem.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/physics/BoxCollider.h"

namespace game {

namespace {

platform::ObjectRef<StartRoadSegmentEntity> startRoadSegment;
// Index 0 is the right road's finish and 1 the left's, which stays null unless a second finish is
// registered.
platform::ObjectRef<FinishRoadSegmentEntity> finishRoadSegments[2];

float Fraction(float from, float to, float at) {
    // A stretch without length counts as not begun, which also avoids a division by zero.
    if (to == from) return 0.0f;
    return platform::Mathf::Clamp01((at - from) / (to - from));
}

}  // namespace

void GameUtility::GetCarRaceProgress(const CarEntity* car, float& progressInRaceRoad, float& progressInFinishRoad) {
    progressInRaceRoad = 0.0f;
    progressInFinishRoad = 0.0f;
    if (!car) throw std::runtime_error("get car race progress,but car is null");
    const StartRoadSegmentEntity* start = GetStartRoadSegment();
    const FinishRoadSegmentEntity* finish = GetFinishRoadSegment(0);
    if (!start || !finish) throw std::runtime_error("get car race progress,but the race road is not built");
    GetCarRaceProgress(car, *start, *finish, progressInRaceRoad, progressInFinishRoad);
}

void GameUtility::GetCarRaceProgress(const CarEntity* car, const StartRoadSegmentEntity& start,
                                     const FinishRoadSegmentEntity& finish, float& progressInRaceRoad,
                                     float& progressInFinishRoad) {
    progressInRaceRoad = 0.0f;
    progressInFinishRoad = 0.0f;
    if (!car) throw std::runtime_error("get car race progress,but car is null");
    const float s = start.RightStartPoint()->Position().z;
    const platform::Transform* line = finish.FinishLineAreaHandler();
    // The near face of the finish-line box.
    const float f = line->Position().z - 0.5f * line->LossyScale().z;
    const float j = finish.FinishJumpLineCollider()->GetBounds().min().z;
    const float c = car->transform()->Position().z;
    progressInRaceRoad = Fraction(s, f, c);
    // The finish line ends one stretch and begins the next. With s = 0, f = 1000 and j = 1200, a
    // car at 1100 gets 1 and 0.5.
    progressInFinishRoad = Fraction(f, j, c);
}

StartRoadSegmentEntity* GameUtility::GetStartRoadSegment() {
    if (const RaceRoadSystem* road = RaceRoadSystem::Get()) {
        StartRoadSegmentEntity* right = nullptr;
        StartRoadSegmentEntity* left = nullptr;
        road->GetStartRoadSegment(right, left);
        // The road system's answer is final even when it is null; the registered segment is not
        // tried after it.
        return right;
    }
    return startRoadSegment.Get();
}

FinishRoadSegmentEntity* GameUtility::GetFinishRoadSegment(int roadIndex) {
    if (const RaceRoadSystem* road = RaceRoadSystem::Get()) {
        FinishRoadSegmentEntity* finish = nullptr;
        road->GetFinishRoadSegment(finish, roadIndex);
        return finish;
    }
    if (roadIndex < 0 || roadIndex > 1) return nullptr;
    return finishRoadSegments[roadIndex].Get();
}

void GameUtility::SetRaceRoad(StartRoadSegmentEntity* start, FinishRoadSegmentEntity* rightFinish,
                              FinishRoadSegmentEntity* leftFinish) {
    startRoadSegment = start;
    finishRoadSegments[0] = rightFinish;
    finishRoadSegments[1] = leftFinish;
}

}  // namespace game
