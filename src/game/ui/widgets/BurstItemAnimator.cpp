#include "game/ui/widgets/BurstItemAnimator.h"

#include "platform/engine/GameObject.h"

namespace game {

BurstItemAnimator::BurstItemAnimator(platform::GameObject* itemTemplate) : itemTemplate(itemTemplate) {
    if (itemTemplate) itemTemplate->SetActive(false);
}

BurstItemAnimator::~BurstItemAnimator() {
    Dispose();
}

void BurstItemAnimator::PlayAnimation(int, platform::Vector3, float, float, platform::Vector3, float, float, float,
                                      float, std::function<void()> onComplete, std::function<void()>) {
    Complete(true);
    if (onComplete) onComplete();
}

void BurstItemAnimator::Complete(bool callCompleteCallback) {
    isAnimationComplete = true;
    auto callback = std::move(onAnimationComplete);
    onAnimationComplete = nullptr;
    if (callCompleteCallback && callback) callback();
}

void BurstItemAnimator::Dispose() {
    Complete(false);
}

}  // namespace game
