/*
 * Moves a hand marker back and forth between two points while its content root is active, and
 * hides that root on a touch-down event. OnInit derives the speed from the points, OnOpen shows
 * the content and subscribes to the touch event, OnUpdate steps the hand, and OnClose drops the
 * subscription. With simulation enabled, the same update also fires the hand's height as a drag
 * value, 0 at the bottom point and 1 at the top.
 */
#include "game/ui/widgets/SwipeHint.h"

#include <cmath>

#include "game/core/Framework.h"
#include "game/core/events/OnPlayerTouchDownEventArgs.h"
#include "game/core/events/OnUISimulatePointerDragEventArgs.h"
#include "platform/assets/FieldDescription.h"
#include "platform/engine/math/Mathf.h"
#include "platform/framework/EventComponent.h"
#include "platform/ui/RectTransform.h"

namespace game {

namespace {
platform::Vector2 MoveTowards(platform::Vector2 from, platform::Vector2 to, float maxDistance) {
    const platform::Vector2 d(to.x - from.x, to.y - from.y);
    const float length = d.Magnitude();
    // Landing on `to` once it is within reach keeps the hand from overshooting, and a zero length
    // leaves before the division.
    if (length <= maxDistance || length == 0.0f) return to;
    return {from.x + d.x / length * maxDistance, from.y + d.y / length * maxDistance};
}
}  // namespace

void SwipeHint::OnInit(void* userData) {
    StaticUIElement::OnInit(userData);
    if (topPoint && bottomPoint) {
        // Only the vertical gap sets the speed: points 300 apart with a duration of 1.5 give 200
        // units per second. A duration of 0 or less gives speed 0.
        distance = std::fabs(topPoint->AnchoredPosition().y - bottomPoint->AnchoredPosition().y);
        moveSpeed = sweepOnceDuration > 0.0f ? distance / sweepOnceDuration : 0.0f;
    }
    currentMoveTarget = topPoint;
}

void SwipeHint::OnOpen(const std::any& userData) {
    StaticUIElement::OnOpen(userData);
    // Each open switches simulation off, so EnableSimulatePlayerInput has to be called after
    // OnOpen.
    simulatePlayerInput = false;
    if (contentRootGameObject) contentRootGameObject->SetActive(true);
    // Guards against a double subscription when opened twice without a close. The flag stays false
    // without an event component, so the next open tries again.
    if (!subscribed)
        if (auto* events = Framework::EventComponent()) {
            events->Subscribe(OnPlayerTouchDownEventArgs::UniqueId(),
                              platform::EventHandler::Bind<&SwipeHint::OnPlayerTouchDown>(this));
            subscribed = true;
        }
}

void SwipeHint::OnClose() {
    StaticUIElement::OnClose();
    if (!subscribed) return;
    subscribed = false;
    if (auto* events = Framework::EventComponent())
        events->Unsubscribe(OnPlayerTouchDownEventArgs::UniqueId(),
                            platform::EventHandler::Bind<&SwipeHint::OnPlayerTouchDown>(this));
}

void SwipeHint::OnPlayerTouchDown(void*, const platform::GameEventArgs&) {
    // An inactive root makes OnUpdate return early, which also ends the simulated drags.
    if (contentRootGameObject) contentRootGameObject->SetActive(false);
}

void SwipeHint::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    StaticUIElement::OnUpdate(elapseSeconds, realElapseSeconds);
    if (!contentRootGameObject || !contentRootGameObject->ActiveSelf()) return;
    if (!handRoot || !topPoint || !bottomPoint || !currentMoveTarget) return;
    const platform::Vector2 target = currentMoveTarget->AnchoredPosition();
    const platform::Vector2 hand = MoveTowards(handRoot->AnchoredPosition(), target, moveSpeed * elapseSeconds);
    handRoot->SetAnchoredPosition(hand);
    if (platform::Vector2::Distance(hand, target) < 0.01f)
        currentMoveTarget = currentMoveTarget == topPoint ? bottomPoint : topPoint;
    if (!simulatePlayerInput) return;
    const float top = topPoint->AnchoredPosition().y;
    const float bottom = bottomPoint->AnchoredPosition().y;
    // With top 200, bottom -100 and the hand at 50 this gives 150 / 300 = 0.5. Equal heights give
    // 0 instead of a division by zero.
    const float value = top == bottom ? 0.0f : platform::Mathf::Clamp01((hand.y - bottom) / (top - bottom));
    if (auto* events = Framework::EventComponent()) events->Fire(this, OnUISimulatePointerDragEventArgs::Create(value));
}

}  // namespace game

namespace game {

void SwipeHint::Describe(platform::FieldSet<SwipeHint>& f) {
    f.Base<StaticUIElement>()
        .Field("contentRootGameObject", &SwipeHint::contentRootGameObject)
        .Field("sweepOnceDuration", &SwipeHint::sweepOnceDuration)
        .Field("topPoint", &SwipeHint::topPoint)
        .Field("bottomPoint", &SwipeHint::bottomPoint)
        .Field("handRoot", &SwipeHint::handRoot);
}

}  // namespace game
