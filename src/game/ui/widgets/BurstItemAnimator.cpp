/*
 * Plays a burst of pooled icons: a routine spawns them at intervals, a tween flies each one, and a
 * completion runs after the last flight. The state is shared by three members: the routine to
 * stop, the completion still owed, and the flag that says whether a burst is running. The natural
 * end and Complete both settle all three before calling back, so a completion runs at most once
 * and may itself start the next burst. Routine and tweens hold a bare pointer to the animator, so
 * they must be stopped before it goes.
 */
#include "game/ui/widgets/BurstItemAnimator.h"

#include <cmath>
#include <utility>

#include "game/core/utility/CommonUtility.h"
#include "platform/assets/ObjectCloner.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/tween/Tweens.h"

namespace game {

namespace {
// A uniform random point inside the unit circle, in the screen plane.
platform::Vector3 InsideUnitCircle() {
    const float angle = platform::Random::Range(0.0f, 2.0f * platform::Mathf::PI);
    // The square root spreads the points evenly over the area. A draw of 0.25 gives radius 0.5,
    // and the disc within that radius is indeed a quarter of the whole; without the root the
    // points would crowd the centre.
    const float radius = std::sqrt(platform::Random::Value());
    return {std::cos(angle) * radius, std::sin(angle) * radius, 0.0f};
}

// The up vector turned about the depth axis by a random angle.
platform::Vector3 RandomDirection() {
    // The length is always 1, so a range multiplied onto it is an exact distance, not an upper
    // limit.
    return platform::Quaternion::Euler(0.0f, 0.0f, platform::Random::Range(0.0f, 360.0f)) * platform::Vector3::up();
}
}  // namespace

BurstItemAnimator::BurstItemAnimator(platform::GameObject* itemTemplate) : itemTemplate(itemTemplate) {
    // The template only serves as a pattern and stays hidden; its copies are switched on as the
    // pool hands them out.
    if (itemTemplate) itemTemplate->SetActive(false);
    itemPool = std::make_unique<SimpleObjectPool<Item>>([this] { return NewItem(); },
                                                        [](Item* item) {
                                                            if (item && item->object) item->object->SetActive(true);
                                                        },
                                                        [](Item* item) {
                                                            if (!item || !item->object) return;
                                                            // A tween left running would go on moving the hidden
                                                            // copy and, on landing, release the same item again.
                                                            platform::Tweens::Kill(item->object->transform());
                                                            item->object->SetActive(false);
                                                        },
                                                        [](Item* item) {
                                                            if (item && item->object)
                                                                platform::Object::Destroy(item->object.Get());
                                                        });
}

BurstItemAnimator::~BurstItemAnimator() {
    Dispose();
}

BurstItemAnimator::Item* BurstItemAnimator::NewItem() {
    platform::GameObject* original = itemTemplate.Get();
    // The template can be destroyed along with its form. The burst then flies nothing, but keeps
    // its timing and still runs its completion.
    if (!original) return nullptr;
    auto item = std::make_unique<Item>();
    item->object = platform::ObjectCloner::Instantiate(original, original->transform()->Parent());
    // The vector owns the items while the pool works with bare pointers; holding each by
    // unique_ptr keeps those pointers valid as the vector grows.
    items.push_back(std::move(item));
    return items.back().get();
}

void BurstItemAnimator::PlayAnimation(int spawnCount, platform::Vector3 startPosition, float randomStartRange,
                                      float startControlPointRange, platform::Vector3 endPosition, float randomEndRange,
                                      float endControlPointRange, float eachBurstAnimTime, float burstInterval,
                                      std::function<void()> onComplete, std::function<void()> onEachItemMoveComplete) {
    // A flight still in the air lands at once: it is paid for and its caller hears of it.
    if (!isAnimationComplete) Complete(true);
    // The completion is copied, not moved, because it is needed again below if the routine cannot
    // start.
    platform::Routine started = Utility::CommonUtility::StartCoroutine(AnimationCoroutine(
        spawnCount, startPosition, randomStartRange, startControlPointRange, endPosition, randomEndRange,
        endControlPointRange, eachBurstAnimTime, burstInterval, onComplete, std::move(onEachItemMoveComplete)));
    if (!started) {
        // Without the routine host nothing can fly; the reward still arrives.
        if (onComplete) onComplete();
        return;
    }
    // The routine may already have ended inside the call.
    if (!started.Done()) cor = started;
}

platform::Routine BurstItemAnimator::AnimationCoroutine(int spawnCount, platform::Vector3 startPosition,
                                                        float randomStartRange, float startControlPointRange,
                                                        platform::Vector3 endPosition, float randomEndRange,
                                                        float endControlPointRange, float eachBurstAnimTime,
                                                        float burstInterval, std::function<void()> onComplete,
                                                        std::function<void()> onEachItemMoveComplete) {
    if (!isAnimationComplete) Complete(true);
    isAnimationComplete = false;
    onAnimationComplete = std::move(onComplete);
    for (int i = 0; i < spawnCount; ++i) {
        Item* item = itemPool->Spawn();
        if (platform::GameObject* copy = item ? item->object.Get() : nullptr) {
            const platform::Vector3 s = startPosition + InsideUnitCircle() * randomStartRange;
            // Placed before the tween is made, as the path sets out from where the copy stands.
            copy->transform()->SetPosition(s);
            const platform::Vector3 e = endPosition + InsideUnitCircle() * randomEndRange;
            // Each control point lies exactly its range away from its end of the flight, in a
            // random direction, so larger ranges make wider curves.
            const platform::Vector3 c1 = s + RandomDirection() * startControlPointRange;
            const platform::Vector3 c2 = e + RandomDirection() * endControlPointRange;
            platform::Tweens::Path(copy->transform(), {c1, c2, e}, eachBurstAnimTime, platform::PathType::CubicBezier,
                                   10)
                .SetEase(platform::Ease::InOutCubic)
                .OnComplete([this, item, onEachItemMoveComplete] {
                    // Released before the callback, so a caller that counts the icons in flight
                    // there no longer finds this one.
                    itemPool->Release(item);
                    if (onEachItemMoveComplete) onEachItemMoveComplete();
                });
        }
        if (i < spawnCount - 1) co_yield platform::WaitForSeconds{burstInterval};
    }
    // The last icon has only just set out, so its flight is waited for. Five icons at 0.1 s
    // intervals with 0.8 s flights take 4 x 0.1 + 0.8 = 1.2 s. A count of 0 skips the loop but
    // still completes after one flight time.
    co_yield platform::WaitForSeconds{eachBurstAnimTime};
    isAnimationComplete = true;
    // Cleared first: the completion may start the next animation.
    cor = {};
    // Moved out before the call, since a new burst started inside it stores its own completion in
    // the member.
    std::function<void()> callback = std::move(onAnimationComplete);
    onAnimationComplete = nullptr;
    if (callback) callback();
}

void BurstItemAnimator::Complete(bool callCompleteCallback) {
    isAnimationComplete = true;
    if (cor) {
        platform::Routine running = std::move(cor);
        // Emptied before the stop, so the member no longer refers to a routine that is ending.
        cor = {};
        Utility::CommonUtility::StopCoroutine(running);
    }
    // Releasing kills the tweens, so icons still in the air do not report their own landing; only
    // the burst's completion can follow.
    itemPool->ReleaseAllObtainedObjects();
    std::function<void()> callback = std::move(onAnimationComplete);
    onAnimationComplete = nullptr;
    if (callCompleteCallback && callback) callback();
}

void BurstItemAnimator::Dispose() {
    if (!itemPool) return;
    // The completion is dropped, not run: its owner may be going away as well.
    Complete(false);
    // The pool destroys the copies through the items, so it has to finish before the items
    // themselves are freed.
    itemPool->Dispose();
    items.clear();
}

}  // namespace game
