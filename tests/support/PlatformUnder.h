#pragma once

// The score platform a car stands on, as a player reads it off the course.
#include "game/car/CarEntity.h"
#include "game/core/GameLayer.h"
#include "game/course/finish/FinishRoadScorePlatform.h"
#include "game/course/road/ScorePlatformColliderOwner.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace test_support {

// The score platform a single ray meets straight down from `from`, or null.
inline game::FinishRoadScorePlatform* PlatformBelow(const platform::Vector3& from) {
    platform::RaycastHit hit;
    if (!platform::Physics::Raycast(from + platform::Vector3(0, 5, 0), platform::Vector3(0, -1, 0), hit, 20.0f,
                                    game::GameLayerMask::Road))
        return nullptr;
    const auto* owner = hit.collider->GetComponent<game::ScorePlatformColliderOwner>();
    return owner ? owner->Owner() : nullptr;
}

// The score platform the car rests on, or null; a car standing across two platforms rests on the better-paying
// one (its centre and the corners of its footprint are sampled).
inline game::FinishRoadScorePlatform* PlatformUnder(const game::CarEntity* car) {
    const platform::Vector3 centre = car->transform()->Position();
    game::FinishRoadScorePlatform* best = PlatformBelow(centre);
    const platform::Transform* box = car->CarDeceleratorDetectorSizeHandler();
    if (!box) return best;
    // The footprint lies level, the box's height along the course.
    const float halfX = box->LocalScale().x * 0.5f, halfZ = box->LocalScale().y * 0.5f;
    for (const float dx : {-halfX, halfX})
        for (const float dz : {-halfZ, halfZ}) {
            game::FinishRoadScorePlatform* p = PlatformBelow(centre + platform::Vector3(dx, 0, dz));
            if (p && (!best || p->Score() > best->Score())) best = p;
        }
    return best;
}

}  // namespace test_support
