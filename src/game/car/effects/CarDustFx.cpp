/*
 * Borrows dust effects from the map system on attach and returns them on detach. Each frame first
 * collects the wheels that touch the main road, and the rest of the update works from that list: a
 * burst on landing, one nitrogen effect at the centre of the contacts, or dust at each wheel.
 * Landing bursts are borrowed separately and returned when their time is up.
 */
#include "game/car/effects/CarDustFx.h"

#include <algorithm>

#include "game/car/effects/CarNitrogenEffect.h"
#include "game/car/wheels/CarWheels.h"
#include "game/data/settings/CarCommonPropertySetting.h"
#include "game/data/settings/SettingUtility.h"
#include "game/services/map/MapResourceSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/wheel/WheelCollider.h"

namespace game {

using platform::ParticleSystem;
using platform::Vector3;

namespace {

void StartEmitting(ParticleSystem* fx) {
    // Called every frame, so an effect that is already emitting must not be played again.
    if (fx && !fx->isEmitting()) fx->Play(true);
}

void StopEmitting(ParticleSystem* fx) {
    // Ends emission only; particles already in the air live out their time instead of vanishing.
    if (fx && fx->isEmitting()) fx->Stop(true, platform::ParticleSystemStopBehavior::StopEmitting);
}

}  // namespace

void CarDustFx::OnComponentAttach() {
    EntityComponentBase::OnComponentAttach();
    wheelDustFx = {};
    nitrogenDustFx = nullptr;
    lastFrameNoWheelGrounded = false;
    groundedWheelHitMap.clear();
    groundedWheelHitMap.reserve(wheelDustFx.size());
    playingTouchGroundFxInfos.clear();
    playingTouchGroundFxInfos.reserve(TouchGroundFxPerCar);
    wheelDustFxMap.clear();
    // Without a map system the effects stay null, which the start and stop helpers accept, so the
    // component runs without dust.
    if (MapResourceSystem* maps = MapResourceSystem::Get()) {
        std::array<ParticleSystem*, 4> wheels{};
        ParticleSystem* nitrogen = nullptr;
        maps->GetDustFxs(wheels, nitrogen);
        std::copy(wheels.begin(), wheels.end(), wheelDustFx.begin());
        nitrogenDustFx = nitrogen;
    }
    if (CarWheels* wheels = OwnerEntityType()->Wheels()) {
        const auto& all = wheels->AllPhysicsWheels();
        // Pairs wheels and effects by index and stops at the shorter list, so a wheel beyond the
        // available effects gets none.
        for (std::size_t i = 0; i < all.size() && i < wheelDustFx.size(); ++i)
            wheelDustFxMap.emplace_back(all[i], wheelDustFx[i]);
    }
}

void CarDustFx::OnComponentDetach() {
    EntityComponentBase::OnComponentDetach();
    MapResourceSystem* maps = MapResourceSystem::Get();
    if (maps) {
        // An effect destroyed meanwhile reads null and is not handed back.
        std::array<ParticleSystem*, 4> wheels{};
        std::copy(wheelDustFx.begin(), wheelDustFx.end(), wheels.begin());
        maps->ReleaseDustFxs(wheels, nitrogenDustFx);
        // Bursts still playing are returned early, because no later update would run their timers
        // out.
        for (const PlayingTouchGroundFxInfo& info : playingTouchGroundFxInfos)
            maps->ReleaseTouchGroundFx(info.fx);
    }
    wheelDustFx = {};
    nitrogenDustFx = nullptr;
    playingTouchGroundFxInfos.clear();
    wheelDustFxMap.clear();
    groundedWheelHitMap.clear();
}

const platform::WheelHit* CarDustFx::GroundedHitOf(const platform::WheelCollider* wheel) const {
    for (const auto& [w, hit] : groundedWheelHitMap)
        if (w == wheel) return &hit;
    // Null means the wheel is not on the main road in this frame. A returned pointer refers into
    // the list and is good only until the next update clears it.
    return nullptr;
}

void CarDustFx::OnEntityUpdate(float elapseSeconds, float) {
    CarEntity* car = OwnerEntityType();
    groundedWheelHitMap.clear();
    if (CarWheels* wheels = car->Wheels())
        for (platform::WheelCollider* wheel : wheels->AllPhysicsWheels()) {
            platform::WheelHit hit;
            // The tag check makes contact with any other surface count as being in the air, for
            // the landing test as well as for the dust.
            if (wheel && wheel->GetGroundHit(hit) && hit.collider &&
                hit.collider->gameObject()->CompareTag(MainRoadGroundTag))
                groundedWheelHitMap.emplace_back(wheel, hit);
        }

    // Each further point pulls the centre halfway towards it.
    const bool anyGrounded = !groundedWheelHitMap.empty();
    Vector3 centre;
    // The order of the wheels matters, as this is not an average: x values 0, 4 and 8 give 2 and
    // then 5, where the mean would be 4.
    if (anyGrounded) {
        centre = groundedWheelHitMap.front().second.point;
        for (std::size_t i = 1; i < groundedWheelHitMap.size(); ++i)
            centre = (centre + groundedWheelHitMap[i].second.point) * 0.5f;
    }

    const auto* common = Utility::SettingUtility::CarCommonPropertySetting();
    const float minLandingSpeed = common ? common->TouchGroundFxCanPlayMinSpeed() : 5.0f;
    MapResourceSystem* maps = MapResourceSystem::Get();
    // A landing needs a previous frame without contact and a fast enough fall: with a minimum of
    // 5, a vertical speed of -6 plays the burst and -3 does not. The flag is false after
    // attaching, so a car that starts on the road raises no burst.
    if (anyGrounded && lastFrameNoWheelGrounded && car->Rigidbody()->Velocity().y <= -minLandingSpeed && maps) {
        if (ParticleSystem* fx = maps->GetTouchGroundFx()) {
            fx->transform()->SetPosition(centre + Vector3::up() * 0.3f);
            fx->Play(true);
            playingTouchGroundFxInfos.push_back({fx, 0.0f});
        }
    }

    const bool nitrogen = GetEntityComponent<CarNitrogenEffect>(CarNitrogenEffect::UniqueId()) != nullptr;
    if (nitrogen && anyGrounded) {
        if (nitrogenDustFx) {
            nitrogenDustFx->transform()->SetPosition(centre);
            StartEmitting(nitrogenDustFx);
        }
    } else {
        StopEmitting(nitrogenDustFx);
        // Wheel dust is updated only without nitrogen; while nitrogen is active these effects are
        // neither moved nor stopped here.
        if (!nitrogen)
            for (const auto& [wheel, fx] : wheelDustFxMap) {
                if (!fx) continue;
                const platform::WheelHit* hit = GroundedHitOf(wheel);
                // A wheel turning at 1 or slower raises no dust even on the road.
                if (hit && wheel->Speed() > 1.0f) {
                    fx->transform()->SetPosition(hit->point + Vector3::up() * 0.2f);
                    StartEmitting(fx);
                } else {
                    StopEmitting(fx);
                }
            }
    }

    // Erasing shifts the next entry into slot i, so the index advances only when nothing was
    // removed. The effect is returned before the erase because info refers to the entry being
    // removed.
    for (std::size_t i = 0; i < playingTouchGroundFxInfos.size();) {
        PlayingTouchGroundFxInfo& info = playingTouchGroundFxInfos[i];
        info.timer += elapseSeconds;
        if (info.timer >= TouchGroundFxLifetime) {
            if (maps) maps->ReleaseTouchGroundFx(info.fx);
            playingTouchGroundFxInfos.erase(playingTouchGroundFxInfos.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }

    // Has to follow the landing test, which compares this frame's contact with the previous
    // frame's; set earlier, it would make that test fail on every landing.
    lastFrameNoWheelGrounded = !anyGrounded;
}

}  // namespace game
