#include "game/car/detectors/CarFinalScorePlatformDetector.h"

#include <span>
#include <stdexcept>

#include "game/core/Framework.h"
#include "game/core/GameLayer.h"
#include "game/core/IRaceState.h"
#include "game/core/events/OnCarLandScorePlatformEventArgs.h"
#include "game/course/finish/FinishRoadScorePlatform.h"
#include "game/course/finish/FinishRoadScorePlatformManager.h"
#include "game/course/finish/FinishRoadSegmentEntity.h"
#include "game/course/road/ScorePlatformColliderOwner.h"
#include "platform/engine/Transform.h"
#include "platform/framework/EventComponent.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

namespace game {

namespace {

constexpr float CastHeight = 10.0f;
constexpr float CastDistance = 100.0f;

}  // namespace

FinishRoadScorePlatform* CarFinalScorePlatformDetector::LowestScorePlatform() {
    FinishRoadSegmentEntity* finish = IRaceState::Current() ? IRaceState::Current()->FinishRoad(0) : nullptr;
    if (!finish) return nullptr;
    FinishRoadScorePlatform* lowest = nullptr;
    for (RoadElement* element : finish->RoadElements()) {
        auto* manager = dynamic_cast<FinishRoadScorePlatformManager*>(element);
        if (!manager) continue;
        for (FinishRoadScorePlatform* candidate : manager->ScorePlatforms())
            if (candidate && candidate->Score() > 0 && (!lowest || candidate->Score() < lowest->Score()))
                lowest = candidate;
    }
    return lowest;
}

namespace {

// Casts the detector box down onto the road from above the car; the number of hits in `hits`, 0 without a box.
int CastDown(const CarEntity* car, std::span<platform::RaycastHit> hits) {
    const platform::Transform* box = car->CarDeceleratorDetectorSizeHandler();
    if (!box) return 0;
    return platform::Physics::BoxCastNonAlloc(
        car->transform()->Position() + platform::Vector3::up() * CastHeight, box->LocalScale() * 0.5f,
        platform::Vector3::down(), hits,
        platform::Quaternion::LookRotation(platform::Vector3::down(), platform::Vector3::forward()), CastDistance,
        GameLayerMask::Road);
}

// The best-paying scoring platform among the hits (the first of equal scores).
FinishRoadScorePlatform* BestScorePlatform(std::span<const platform::RaycastHit> hits) {
    FinishRoadScorePlatform* best = nullptr;
    for (const platform::RaycastHit& hit : hits) {
        const auto* link = hit.collider ? hit.collider->GetComponent<ScorePlatformColliderOwner>() : nullptr;
        FinishRoadScorePlatform* candidate = link ? link->Owner() : nullptr;
        if (candidate && candidate->Score() > 0 && (!best || candidate->Score() > best->Score())) best = candidate;
    }
    return best;
}

}  // namespace

FinishRoadScorePlatform* CarFinalScorePlatformDetector::ScorePlatformUnder(const CarEntity* car) {
    if (!car) return nullptr;
    const int count = CastDown(car, cacheRaycastHits);
    return BestScorePlatform(std::span(cacheRaycastHits).first(static_cast<std::size_t>(count)));
}

void CarFinalScorePlatformDetector::OnEntityUpdate(float, float) {
    CarEntity* car = OwnerEntityType();
    if (!car->CarDeceleratorDetectorSizeHandler() || !car->Rigidbody() ||
        car->Rigidbody()->Velocity().Magnitude() > RestSpeed)
        return;

    const int count = CastDown(car, cacheRaycastHits);
    if (count == 0) return;
    FinishRoadScorePlatform* best =
        BestScorePlatform(std::span(cacheRaycastHits).first(static_cast<std::size_t>(count)));
    // A car that came to rest beside the platforms (back on the kick-off ramp, on a wall) would otherwise never
    // be scored and its race would never end: it gets the cheapest platform's coins.
    if (!best) best = LowestScorePlatform();
    if (!best) throw std::runtime_error("无法检测到得分");
    if (platform::EventComponent* events = Framework::EventComponent())
        events->Fire(this, OnCarLandScorePlatformEventArgs::Create(car, best));
    RemoveSelf();
}

}  // namespace game
