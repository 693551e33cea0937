/*
 * Points the player at one control by moving it out of its own form into the hand container and
 * putting it back later. Lift records the old place, then reparents the control at the same screen
 * position and sets the hand beside it. The record has two owners: ShowClickGuideAtTop keeps it in
 * the form until StopShowClickGuide, while the button guides keep it in the coroutine until the
 * tap. Either way the control has to be restored from its record, or it stays in the overlay.
 */
#include "game/ui/tutorial/GuideForm.h"

#include "game/ui/UIUtility.h"
#include "platform/assets/FieldDescription.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/tasks/Waits.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransformUtility.h"

namespace game {

using platform::RectTransform;
using platform::Vector2;
using platform::Vector3;

// Has to be built before the control is moved, as it copies the current place; `rect` must not be
// null.
GuideForm::RectTransformMoveToGuideFormInfo::RectTransformMoveToGuideFormInfo(platform::RectTransform* rect)
    : rectTransform(rect),
      originParent(rect->transform()->Parent()),
      originScale(rect->transform()->LocalScale()),
      originAnchorPosition(rect->AnchoredPosition()),
      originAnchorMin(rect->AnchorMin()),
      originAnchorMax(rect->AnchorMax()) {}

void GuideForm::RectTransformMoveToGuideFormInfo::ResetRectTransform() {
    // The control may have been destroyed with its form while it was lifted.
    if (!rectTransform) return;
    platform::Transform* t = rectTransform->transform();
    // False keeps the local values instead of the world position; the lines below then overwrite
    // those that the lift changed.
    t->SetParent(originParent, false);
    t->SetLocalScale(originScale);
    rectTransform->SetAnchorMin(originAnchorMin);
    rectTransform->SetAnchorMax(originAnchorMax);
    // Set after parent and anchors, because an anchored position is measured from them.
    rectTransform->SetAnchoredPosition(originAnchorPosition);
    Vector3 local = t->LocalPosition();
    local.z = 0.0f;
    t->SetLocalPosition(local);
}

void GuideForm::OnOpen(const std::any& userData) {
    GameUIFormLogic::OnOpen(userData);
    // Opening starts blank; a guide has to be asked for after this, or its mask and hand are
    // hidden again.
    SetMask(false);
    if (upsideHandRoot) upsideHandRoot->gameObject()->SetActive(false);
    if (downsideHandRoot) downsideHandRoot->gameObject()->SetActive(false);
}

void GuideForm::SetMask(bool on) {
    if (maskBgImage) maskBgImage->SetEnabled(on);
}

void GuideForm::ShowHand(RectTransform* shown, platform::Text* text, const std::string& guideText) {
    // Only one hand shows at a time: asking for the upper one switches the lower one off, and the
    // reverse.
    RectTransform* other = shown == upsideHandRoot.Get() ? downsideHandRoot.Get() : upsideHandRoot.Get();
    if (other) other->gameObject()->SetActive(false);
    if (shown) shown->gameObject()->SetActive(true);
    if (text) text->SetText(guideText);
}

std::unique_ptr<GuideForm::RectTransformMoveToGuideFormInfo> GuideForm::Lift(RectTransform* target, RectTransform* hand,
                                                                             Vector2 offset) {
    auto info = std::make_unique<RectTransformMoveToGuideFormInfo>(target);
    Vector2 p;
    if (handContainer) {
        const platform::Camera* camera = UIUtility::UICamera();
        // Taken before the reparenting, while the control still stands in its own form. The screen
        // point links the two forms, whose local coordinates differ.
        const Vector2 screen =
            platform::RectTransformUtility::WorldToScreenPoint(camera, target->transform()->Position());
        platform::RectTransformUtility::ScreenPointToLocalPointInRectangle(*handContainer, screen, camera, p);
        platform::Transform* t = target->transform();
        t->SetParent(handContainer->transform(), false);
        t->SetLocalPosition(Vector3::zero());
        t->SetLocalRotation(platform::Quaternion::identity());
        // With the container's anchors and the point found above, the control appears where it
        // stood.
        target->SetAnchorMin(handContainer->AnchorMin());
        target->SetAnchorMax(handContainer->AnchorMax());
        target->SetAnchoredPosition(p);
    }
    if (hand) {
        // The offset is in the container's units: a control at (50, 20) with offset (0, 100) puts
        // the hand at (50, 120).
        hand->SetAnchoredPosition(p + offset);
        // The last sibling is drawn on top, so the hand is not covered by the control just added.
        hand->transform()->SetAsLastSibling();
    }
    liftedControl = target;
    return info;
}

void GuideForm::ShowClickGuideAtTop(RectTransform* target, Vector2 handOffset, const std::string& guideText) {
    if (!target) return;
    SetMask(true);
    ShowHand(upsideHandRoot, upsideHandText, guideText);
    // The earlier control goes back before the new lift. If it is the same one, Lift would
    // otherwise record its place in the overlay as its origin.
    if (currentMoveTransformInfo) currentMoveTransformInfo->ResetRectTransform();
    currentMoveTransformInfo = Lift(target, upsideHandRoot, handOffset);
}

void GuideForm::StopShowClickGuide() {
    SetMask(false);
    if (upsideHandRoot) upsideHandRoot->gameObject()->SetActive(false);
    if (downsideHandRoot) downsideHandRoot->gameObject()->SetActive(false);
    // Covers only a lift made by ShowClickGuideAtTop; a button still being awaited is put back by
    // its own coroutine.
    if (currentMoveTransformInfo) {
        currentMoveTransformInfo->ResetRectTransform();
        currentMoveTransformInfo.reset();
        liftedControl = nullptr;
    }
}

platform::Task<> GuideForm::ShowClickButtonGuideAtTopAsync(platform::Button* targetButton, Vector2 handOffset,
                                                           std::string guideText) {
    if (!targetButton) co_return;
    SetMask(true);
    ShowHand(upsideHandRoot, upsideHandText, guideText);
    co_await ClickButtonGuideAsync(targetButton, handOffset, upsideHandRoot);
}

platform::Task<> GuideForm::ShowClickButtonGuideAtBottomAsync(platform::Button* targetButton, Vector2 handOffset,
                                                              std::string guideText) {
    if (!targetButton) co_return;
    SetMask(true);
    ShowHand(downsideHandRoot, downsideHandText, guideText);
    co_await ClickButtonGuideAsync(targetButton, handOffset, downsideHandRoot);
}

platform::Task<> GuideForm::ClickButtonGuideAsync(platform::Button* targetButton, Vector2 handOffset,
                                                  RectTransform* handTransform) {
    auto* rect = targetButton ? targetButton->GetComponent<RectTransform>() : nullptr;
    if (!rect) co_return;
    // The form and the button can both be destroyed during the wait, so they are held as
    // references that turn null.
    platform::ObjectRef<GuideForm> self = this;
    platform::ObjectRef<platform::Button> button = targetButton;
    std::unique_ptr<RectTransformMoveToGuideFormInfo> info = Lift(rect, handTransform, handOffset);
    // Shared with the listener: a game that quits during the wait drops this frame before the button.
    auto clicked = std::make_shared<bool>(false);
    const auto listener = targetButton->OnClick().AddListener([clicked] { *clicked = true; });
    // A button destroyed before the tap also ends the wait, which could not finish otherwise.
    auto tapped = [clicked, button] { return *clicked || !button; };
    co_await platform::WaitUntil(tapped);
    // Removed so that later taps on the button do not keep setting the flag.
    if (button) button->OnClick().RemoveListener(listener);
    info->ResetRectTransform();
    // Another lift may have begun during the wait; its control must not be cleared here.
    if (self && self->liftedControl.Get() == rect) self->liftedControl = nullptr;
}

void GuideForm::Describe(platform::FieldSet<GuideForm>& f) {
    f.Base<GameUIFormLogic>()
        .Field("maskBgImage", &GuideForm::maskBgImage)
        .Field("handContainer", &GuideForm::handContainer)
        .Field("downsideHandRoot", &GuideForm::downsideHandRoot)
        .Field("upsideHandText", &GuideForm::upsideHandText)
        .Field("downsideHandText", &GuideForm::downsideHandText)
        .Field("upsideHandRoot", &GuideForm::upsideHandRoot);
}

}  // namespace game
