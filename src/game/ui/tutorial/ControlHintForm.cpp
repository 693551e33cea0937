/*
 * Drives the swipe hints by scaling one text between 0 and 1 and switching three animation roots
 * on and off. The text and the swipes are independent, so a caller shows and hides each
 * separately.
 */
#include "game/ui/tutorial/ControlHintForm.h"

#include "platform/assets/FieldDescription.h"
#include "platform/tween/Tweens.h"

namespace game {

void ControlHintForm::OnInit(void* userData) {
    GameUIFormLogic::OnInit(userData);
    hintTextTransform = hintText ? hintText->GetComponent<platform::RectTransform>() : nullptr;
    // Scale 0 keeps the text invisible until the first ShowHint.
    if (hintTextTransform) hintTextTransform->transform()->SetLocalScale(platform::Vector3::zero());
}

void ControlHintForm::OnOpen(const std::any& userData) {
    GameUIFormLogic::OnOpen(userData);
    HideSwipeUpHint();
    HideSwipeDownHint();
    HideQuicklySwipeUpHint();
}

void ControlHintForm::ShowHint(const std::string& hint) {
    if (hintText) hintText->SetText(hint);
    if (!hintTextTransform) return;
    // A hide still running would go on pulling the scale to 0, so it is killed before the pop
    // restarts from nothing.
    platform::Tweens::Kill(hintTextTransform->transform());
    hintTextTransform->transform()->SetLocalScale(platform::Vector3::zero());
    platform::Tweens::Scale(hintTextTransform->transform(), 1.0f, 0.3f)
        .SetEase(platform::Ease::OutBack)
        .SetUpdate(true);
}

void ControlHintForm::HideHint() {
    if (!hintTextTransform) return;
    // Shrinks from whatever scale a killed pop had reached, so hiding early does not jump.
    platform::Tweens::Kill(hintTextTransform->transform());
    platform::Tweens::Scale(hintTextTransform->transform(), 0.0f, 0.3f).SetEase(platform::Ease::InBack).SetUpdate(true);
}

void ControlHintForm::Describe(platform::FieldSet<ControlHintForm>& f) {
    f.Base<GameUIFormLogic>()
        .Field("hintText", &ControlHintForm::hintText)
        .Field("swipeUpRootGameObject", &ControlHintForm::swipeUpRootGameObject)
        .Field("swipeDownRootGameObject", &ControlHintForm::swipeDownRootGameObject)
        .Field("quicklySwipeUpRootGameObject", &ControlHintForm::quicklySwipeUpRootGameObject);
}

}  // namespace game
