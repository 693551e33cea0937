#pragma once

#include "game/ui/StaticUIElement.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/RectTransform.h"

namespace platform {
class GameEventArgs;
}

namespace game {

// A hand swiping up and down on the race display until the first touch on the pad. On the first level it also
// drives the car: the hand's height goes out as a simulated drag every frame.
class SwipeHint final : public StaticUIElement {
public:
    static void Describe(platform::FieldSet<SwipeHint>& f);

    void EnableSimulatePlayerInput() { simulatePlayerInput = true; }
    bool IsSimulatingPlayerInput() const { return simulatePlayerInput; }
    platform::GameObject* ContentRootGameObject() const { return contentRootGameObject; }
    platform::RectTransform* HandRoot() const { return handRoot; }
    platform::RectTransform* CurrentMoveTarget() const { return currentMoveTarget; }

    void OnInit(void* userData) override;
    void OnOpen(const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void OnClose() override;

    void OnPlayerTouchDown(void* sender, const platform::GameEventArgs& e);

private:
    platform::ObjectRef<platform::GameObject> contentRootGameObject;
    float sweepOnceDuration = 1.0f;
    platform::ObjectRef<platform::RectTransform> topPoint;
    platform::ObjectRef<platform::RectTransform> bottomPoint;
    platform::ObjectRef<platform::RectTransform> handRoot;
    float distance = 0.0f;
    float moveSpeed = 0.0f;
    platform::ObjectRef<platform::RectTransform> currentMoveTarget;
    bool simulatePlayerInput = false;
    bool subscribed = false;
};

}  // namespace game
