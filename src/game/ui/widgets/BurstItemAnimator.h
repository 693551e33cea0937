#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "game/core/utility/SimpleObjectPool.h"
#include "platform/engine/Object.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/routines/Routine.h"

namespace platform {
class GameObject;
}

namespace game {

// Flies copies of an icon from around a start point to around an end point, each along its own random cubic
// Bezier curve, one after another. The copies are pooled under the template's parent; the animation runs on the
// shared routine host (so it goes on when its form hides) in game time.
class BurstItemAnimator {
public:
    explicit BurstItemAnimator(platform::GameObject* itemTemplate);
    ~BurstItemAnimator();
    BurstItemAnimator(const BurstItemAnimator&) = delete;
    BurstItemAnimator& operator=(const BurstItemAnimator&) = delete;

    // Starts an animation of `spawnCount` icons; `onComplete` runs once the last one has landed. An animation
    // still running is finished first: its icons vanish and its completion runs at once, so whatever it pays
    // is never lost.
    void PlayAnimation(int spawnCount, platform::Vector3 startPosition, float randomStartRange,
                       float startControlPointRange, platform::Vector3 endPosition, float randomEndRange,
                       float endControlPointRange, float eachBurstAnimTime, float burstInterval,
                       std::function<void()> onComplete, std::function<void()> onEachItemMoveComplete = nullptr);
    // Ends the running animation now: icons back to the pool, the completion run only when asked.
    void Complete(bool callCompleteCallback);
    void Dispose();

    bool IsAnimationComplete() const { return isAnimationComplete; }
    int ItemsInFlight() const { return itemPool ? itemPool->ObtainedCount() : 0; }

private:
    platform::Routine AnimationCoroutine(int spawnCount, platform::Vector3 startPosition, float randomStartRange,
                                         float startControlPointRange, platform::Vector3 endPosition,
                                         float randomEndRange, float endControlPointRange, float eachBurstAnimTime,
                                         float burstInterval, std::function<void()> onComplete,
                                         std::function<void()> onEachItemMoveComplete);

    // A copy of the template; the reference tests false once the form (and with it the copy) is destroyed.
    struct Item {
        platform::ObjectRef<platform::GameObject> object;
    };

    Item* NewItem();

    platform::ObjectRef<platform::GameObject> itemTemplate;
    std::vector<std::unique_ptr<Item>> items;
    std::unique_ptr<SimpleObjectPool<Item>> itemPool;
    platform::Routine cor;
    std::function<void()> onAnimationComplete;
    bool isAnimationComplete = true;
};

}  // namespace game
