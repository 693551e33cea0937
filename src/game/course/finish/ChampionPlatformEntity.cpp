/*
 * Keeps the platform under the winning car at the height where it was placed, copying the car's x
 * and z on each update. Once a collider of that car enters the landing box, the platform stops for
 * the rest of the show, the car's z speed is cut and the landing event is fired. OnShow starts the
 * cycle again.
 */
#include "game/course/finish/ChampionPlatformEntity.h"

#include <stdexcept>

#include "game/core/Framework.h"
#include "game/core/GameLayer.h"
#include "game/core/IRaceState.h"
#include "game/core/entity/CarColliderInfo.h"
#include "game/core/events/OnWinningCarLandChampionPlatformEventArgs.h"
#include "platform/assets/FieldDescription.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/framework/EventComponent.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

namespace game {

void ChampionPlatformEntity::Describe(platform::FieldSet<ChampionPlatformEntity>& f) {
    f.Field("heightOffset", &ChampionPlatformEntity::heightOffset)
        .Field("detectCarArea", &ChampionPlatformEntity::detectCarArea)
        .Field("defaultHeight", &ChampionPlatformEntity::defaultHeight);
}

void ChampionPlatformEntity::OnShow(void* userData) {
    GameEntityLogic::OnShow(userData);
    stopMove = false;
    // Cleared so that a platform shown again takes its height from its new place, not from the
    // last one.
    originPosition.reset();
}

void ChampionPlatformEntity::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    GameEntityLogic::OnUpdate(elapseSeconds, realElapseSeconds);
    // The loader has placed the platform by its first update.
    if (!originPosition) originPosition = transform()->Position();
    const IRaceState* race = IRaceState::Current();
    CarEntity* winner = race ? race->WinningCar() : nullptr;
    // Until there is a winner the platform stays where it was placed.
    if (!winner) return;
    platform::Rigidbody* body = race->WinningCarBody();
    // The flag is tested first, so the box is no longer queried after the landing and the event
    // fires once per show.
    if (!stopMove && DetectCarUpdate(winner)) {
        stopMove = true;
        if (body) {
            platform::Vector3 velocity = body->Velocity();
            // Only z is slowed: a speed of 50 becomes 15, while x and y are kept.
            velocity.z *= 0.3f;
            body->SetVelocity(velocity);
        }
        if (platform::EventComponent* events = Framework::EventComponent())
            events->Fire(this, OnWinningCarLandChampionPlatformEventArgs::Create(winner));
    }
    // The landing update leaves here too, so the platform does not jump under the car once
    // touched. Without a body the landing is still announced, but nothing is followed.
    if (stopMove || !body) return;
    const platform::Vector3 at = body->transform()->Position();
    // With the car at (3, 12, 90) and a placed height of -20, the platform goes to (3, -20, 90).
    transform()->SetPosition({at.x, originPosition->y, at.z});
}

bool ChampionPlatformEntity::DetectCarUpdate(const CarEntity* targetCar) const {
    if (!detectCarArea || !targetCar) return false;
    // The cache is shared by all instances and holds 10 hits, so its contents count only until the
    // next query.
    const int count = platform::Physics::OverlapBoxNonAlloc(
        detectCarArea->Position(), detectCarArea->LossyScale() * 0.5f, cacheColliders, detectCarArea->Rotation(),
        GameLayerMask::Car, platform::QueryTriggerInteraction::Ignore);
    for (int i = 0; i < count; ++i) {
        platform::Collider* collider = cacheColliders[static_cast<std::size_t>(i)];
        const auto* info = collider->GetComponent<CarColliderInfo>();
        if (!info)
            throw std::runtime_error("车辆部件" + collider->gameObject()->Name() + " 没有配置CarColliderInfo脚本");
        // Other cars in the box are passed over; only the target's own collider counts as a
        // landing.
        if (info->Owner() == targetCar) return true;
    }
    return false;
}

}  // namespace game
