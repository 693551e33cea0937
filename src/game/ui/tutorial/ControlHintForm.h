#pragma once

#include <string>

#include "game/ui/GameUIFormLogic.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/graphics/Text.h"

namespace game {

// The swipe hints of the first levels: a text that pops in and out (on unscaled time, so it plays while the game
// is stopped) and three animated swipes: up, down and quickly up.
class ControlHintForm final : public GameUIFormLogicWithId<ControlHintForm> {
public:
    static void Describe(platform::FieldSet<ControlHintForm>& f);

    void OnInit(void* userData) override;
    void OnOpen(const std::any& userData) override;

    void ShowHint(const std::string& hint);
    void HideHint();
    void ShowSwipeUpHint() { SetActive(swipeUpRootGameObject, true); }
    void HideSwipeUpHint() { SetActive(swipeUpRootGameObject, false); }
    void ShowSwipeDownHint() { SetActive(swipeDownRootGameObject, true); }
    void HideSwipeDownHint() { SetActive(swipeDownRootGameObject, false); }
    void ShowQuicklySwipeUpHint() { SetActive(quicklySwipeUpRootGameObject, true); }
    void HideQuicklySwipeUpHint() { SetActive(quicklySwipeUpRootGameObject, false); }

    platform::Text* HintText() const { return hintText; }
    platform::GameObject* SwipeUpRootGameObject() const { return swipeUpRootGameObject; }
    platform::GameObject* SwipeDownRootGameObject() const { return swipeDownRootGameObject; }
    platform::GameObject* QuicklySwipeUpRootGameObject() const { return quicklySwipeUpRootGameObject; }

private:
    static void SetActive(platform::GameObject* root, bool active) {
        if (root) root->SetActive(active);
    }

    platform::ObjectRef<platform::Text> hintText;
    platform::ObjectRef<platform::GameObject> swipeUpRootGameObject;
    platform::ObjectRef<platform::GameObject> swipeDownRootGameObject;
    platform::ObjectRef<platform::GameObject> quicklySwipeUpRootGameObject;
    platform::ObjectRef<platform::RectTransform> hintTextTransform;
};

}  // namespace game
