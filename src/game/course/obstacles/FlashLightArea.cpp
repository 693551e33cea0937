/*
 * Plays short light effects at random points of a box, at random intervals, with at most maxCount
 * alive together. OnInit builds the pool and fills it, and the road placement draws the first
 * interval. Each OnUpdate may start one flash and then ages those playing, returning the expired
 * ones to the pool. OnHide empties the playing list, disposes of the pool's effects and fills it
 * again for the next show.
 */
#include "game/course/obstacles/FlashLightArea.h"

#include "game/course/road/CourseFx.h"
#include "game/core/GameLayer.h"
#include "platform/assets/FieldDescription.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/particles/ParticleSystem.h"

namespace game {

void FlashLightArea::Describe(platform::FieldSet<FlashLightArea>& f) {
    f.Base<RoadElement>()
        .Field("flashLightFxPrefab", &FlashLightArea::flashLightFxPrefab)
        .Field("areaHandler", &FlashLightArea::areaHandler)
        .Field("maxCount", &FlashLightArea::maxCount)
        .Field("minIntervalSeconds", &FlashLightArea::minIntervalSeconds)
        .Field("maxIntervalSeconds", &FlashLightArea::maxIntervalSeconds);
}

void FlashLightArea::OnInit() {
    RoadElement::OnInit();
    // Set on the prefab before FillPool runs, so that the copies are made with the road layer
    // already on them.
    if (flashLightFxPrefab) CourseFx::SetLayerRecursively(flashLightFxPrefab->gameObject(), GameLayer::Road);
    playingFxs.reserve(static_cast<std::size_t>(maxCount > 0 ? maxCount : 0));
    fxPool = std::make_unique<SimpleObjectPool<platform::ParticleSystem>>(
        [this]() -> platform::ParticleSystem* {
            platform::ParticleSystem* fx = CourseFx::Instantiate(flashLightFxPrefab, cacheTransform, false);
            if (fx) fx->gameObject()->SetActive(true);
            return fx;
        },
        nullptr,
        [](platform::ParticleSystem* fx) {
            if (fx) fx->Stop(true, platform::ParticleSystemStopBehavior::StopEmittingAndClear);
        },
        [](platform::ParticleSystem* fx) { CourseFx::Destroy(fx); });
    FillPool();
}

// All the effects an area can show at once are made up front (and again after the hide destroyed them), so that
// a race never instantiates one and the number of live objects does not depend on how the flashes fell.
void FlashLightArea::FillPool() {
    if (!flashLightFxPrefab || maxCount <= 0) return;
    // All are taken out before any goes back; releasing each one at once would let the pool hand
    // out the same effect again. playingFxs serves as the temporary list, so it must be empty on
    // entry.
    for (int i = 0; i < maxCount; ++i)
        playingFxs.push_back({fxPool->Spawn(), 0.0f});
    for (const FxInfo& info : playingFxs)
        fxPool->Release(info.fx);
    playingFxs.clear();
}

void FlashLightArea::OnRoadPositionMoved() {
    RoadElement::OnRoadPositionMoved();
    RefreshTimer();
}

void FlashLightArea::RefreshTimer() {
    timer = platform::Random::Range(minIntervalSeconds, maxIntervalSeconds);
}

void FlashLightArea::OnUpdate(float elapseSeconds) {
    RoadElement::OnUpdate(elapseSeconds);
    timer -= elapseSeconds;
    // At the cap the timer keeps running below zero, so the next flash starts on the first update
    // that finds a free place. At most one flash starts per update, however long the update was.
    if (timer <= 0.0f && static_cast<int>(playingFxs.size()) < maxCount) {
        RefreshTimer();
        if (platform::ParticleSystem* fx = fxPool->Spawn()) {
            platform::Vector3 local;
            // The point is drawn in a unit cube around the handler's origin, and TransformPoint
            // gives it the box's size and pose. For an unrotated handler scaled to (10, 4, 2),
            // local (0.5, 0.5, 0.5) lands (5, 2, 1) from its centre.
            local.x = platform::Random::Range(-0.5f, 0.5f);
            local.y = platform::Random::Range(-0.5f, 0.5f);
            local.z = platform::Random::Range(-0.5f, 0.5f);
            fx->transform()->SetPosition(areaHandler ? areaHandler->TransformPoint(local) : cacheTransform->Position());
            fx->Play(true);
            playingFxs.push_back({fx, FxLifeSeconds});
        }
    }
    // Runs backwards so that an erase does not skip an entry. A flash started above is aged in
    // this same update too.
    for (std::size_t i = playingFxs.size(); i-- > 0;) {
        playingFxs[i].timer -= elapseSeconds;
        if (playingFxs[i].timer > 0.0f) continue;
        fxPool->Release(playingFxs[i].fx);
        playingFxs.erase(playingFxs.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void FlashLightArea::OnHide() {
    RoadElement::OnHide();
    // Playing effects go back before Dispose, and the list is cleared before FillPool borrows it.
    for (const FxInfo& info : playingFxs)
        fxPool->Release(info.fx);
    playingFxs.clear();
    fxPool->Dispose();
    FillPool();
}

}  // namespace game
