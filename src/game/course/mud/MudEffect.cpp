/*
 * Sweeps a box up through the mud volume each frame, sorts the wheel hits into one group per car
 * and hands the groups to the splash handler. OnShow creates the handler and reserves the groups,
 * and OnHide gives both back. The groups stay readable after an update until the next one clears
 * them.
 */
#include "game/course/mud/MudEffect.h"

#include <cmath>

#include "game/core/entity/CarColliderInfo.h"
#include "game/course/mud/Mud.h"
#include "game/course/mud/MudSplashEffectHandler.h"
#include "game/core/GameLayer.h"
#include "platform/assets/FieldDescription.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace game {

// Defined here, where MudSplashEffectHandler is a complete type, as the unique_ptr member needs
// that to destroy it.
MudEffect::MudEffect() = default;
MudEffect::~MudEffect() = default;

void MudEffect::Describe(platform::FieldSet<MudEffect>& f) {
    f.Base<RoadElement>()
        .Field("owner", &MudEffect::owner)
        .Field("mudSplashFxPrefab", &MudEffect::mudSplashFxPrefab)
        .Field("mudCollider", &MudEffect::mudCollider);
}

void MudEffect::OnInit() {
    RoadElement::OnInit();
}

void MudEffect::OnShow() {
    RoadElement::OnShow();
    mudSplashEffectHandler = std::make_unique<MudSplashEffectHandler>(mudSplashFxPrefab, cacheTransform);
    currentCarCollisionGroups.Prepare(CarsInMud);
}

void MudEffect::OnUpdate(float elapseSeconds) {
    RoadElement::OnUpdate(elapseSeconds);
    ClearCurrentCollisionGroups();
    if (owner && owner->Enabled()) UpdateCollisionGroups();
    // Also runs when there are no groups, so that the splashes of wheels that have left can stop
    // and return to their pool.
    if (mudSplashEffectHandler) mudSplashEffectHandler->UpdateFx(currentCarCollisionGroups, elapseSeconds);
}

void MudEffect::UpdateCollisionGroups() {
    if (!mudCollider) return;
    const platform::Bounds bounds = mudCollider->GetBounds();
    // The flat box starts 10 below the centre and travels the volume's height plus 10: with the
    // centre at y 0 and a height of 2, its middle goes from -10 to 2, past the mud's top at 1.
    const platform::Vector3 origin(bounds.center.x, bounds.center.y - 10.0f, bounds.center.z);
    const platform::Vector3 halfExtents(bounds.extents.x, 1.0f, bounds.extents.z);
    const int count = platform::Physics::BoxCastNonAlloc(
        origin, halfExtents, platform::Vector3::up(), cacheRaycastHits, cacheTransform->Rotation(),
        bounds.size().y + 10.0f, GameLayerMask::Car, platform::QueryTriggerInteraction::Collide);
    for (int i = 0; i < count; ++i) {
        const platform::RaycastHit& hit = cacheRaycastHits[static_cast<std::size_t>(i)];
        // Already overlapping at the start of the cast: no usable point.
        if (std::fabs(hit.distance) < 1e-5f || !hit.collider) continue;
        auto* info = hit.collider->gameObject()->GetComponent<CarColliderInfo>();
        if (!info || !info->Owner() || info->ColliderPartType() == CarColliderPartType::Body) continue;
        CarCollisionGroup& group = currentCarCollisionGroups.For(info->OwnerRef());
        group.carColliderInfos.push_back(info);
        group.raycastHits.push_back(hit);
    }
}

void MudEffect::ClearCurrentCollisionGroups() {
    currentCarCollisionGroups.ReleaseAll();
}

void MudEffect::OnHide() {
    RoadElement::OnHide();
    currentCarCollisionGroups.Unprepare();
    if (mudSplashEffectHandler) mudSplashEffectHandler->Release();
    mudSplashEffectHandler.reset();
}

}  // namespace game
