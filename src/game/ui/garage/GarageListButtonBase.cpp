/*
 * Tells a tap from a scroll on a list button and switches the button's look between owned and
 * locked, selected and unselected. Awake hooks up the press and release handlers, which share
 * pointerDownPosition: the press stores it, the release measures against it and then clears it.
 * The lock setters record isLockedView and the selection setters read it to pick marks and frames,
 * so the lock view has to be set before the selection view. The moving light goes through
 * EnableFlowLight, which OnDestroy also uses to let go of the image.
 */
#include "game/ui/garage/GarageListButtonBase.h"

#include "platform/assets/FieldDescription.h"

#include <algorithm>

#include "game/ui/UIUtility.h"
#include "game/ui/rendering/UIFlowLightMaterialUpdateSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Material.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/events/PointerEventData.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"

namespace game {

namespace {

// The limit is inclusive and measured in a straight line: a move of (6, 8) has length 10 and is
// still a tap, (8, 8) is about 11.3 and is not.
constexpr float kMaxTapMovePixels = 10.0f;

// Skips a null object, so a button that lacks some of the decorations can still run the view
// setters.
void SetActive(platform::GameObject* o, bool active) {
    if (o) o->SetActive(active);
}

}  // namespace

void GarageListButtonBase::Awake() {
    if (!clickGameObject) return;
    // Propagating: a drag that starts on the button still scrolls the list.
    UIUtility::AddPropagateEventListener(clickGameObject, platform::EventTriggerType::PointerDown,
                                         [this](platform::BaseEventData& e) {
                                             if (auto* p = dynamic_cast<platform::PointerEventData*>(&e))
                                                 pointerDownPosition = p->position;
                                         });
    UIUtility::AddPropagateEventListener(
        clickGameObject, platform::EventTriggerType::PointerUp, [this](platform::BaseEventData& e) {
            auto* p = dynamic_cast<platform::PointerEventData*>(&e);
            const bool tap =
                p && pointerDownPosition && (p->position - *pointerDownPosition).Magnitude() <= kMaxTapMovePixels;
            // Cleared on every release, tap or not, so a release without its own press finds no
            // position and cannot count as a tap.
            pointerDownPosition.reset();
            if (!tap) return;
            // A listener may remove itself: call a copy.
            auto listeners = clickListeners;
            // Erasing from clickListeners in the middle of this loop would invalidate its
            // iterators. With the copy, a removal takes effect from the next tap.
            for (auto& [handle, listener] : listeners)
                if (listener) listener(this);
        });
}

void GarageListButtonBase::OnDestroy() {
    // Unsubscribes the image, so the update system is not left with the image of a destroyed
    // button.
    EnableFlowLight(false);
}

int GarageListButtonBase::AddClickListener(ClickListener onClick) {
    // Handles count up and are not reused after a removal, so an old handle cannot hit a listener
    // added later.
    const int handle = nextListenerHandle++;
    clickListeners.emplace_back(handle, std::move(onClick));
    return handle;
}

void GarageListButtonBase::RemoveClickListener(int handle) {
    // An unknown or already removed handle matches nothing and changes nothing.
    std::erase_if(clickListeners, [handle](const auto& l) { return l.first == handle; });
}

bool GarageListButtonBase::IsFlowLightOn() const {
    return flowLightImage && flowLightImage->Enabled();
}

// Turning the light off hides the whole image, as well as taking its material away and ending its
// updates. The current state is not compared first, so each call is passed on to the update
// system.
void GarageListButtonBase::EnableFlowLight(bool isEnable) {
    if (!flowLightImage) return;
    flowLightImage->SetEnabled(isEnable);
    flowLightImage->SetMaterial(isEnable ? flowLightMaterial : nullptr);
    if (auto* updater = UIFlowLightMaterialUpdateSystem::Get()) {
        if (isEnable)
            updater->SubscribeImage(flowLightImage);
        else
            updater->UnsubscribeImage(flowLightImage);
    }
}

// Touches neither the chosen mark nor the frames; these follow the lock state only when a
// selection setter runs next.
void GarageListButtonBase::SetUnlockedView() {
    isLockedView = false;
    SetActive(unlockBgGameObject, true);
    SetActive(lockedBgGameObject, false);
    SetActive(lockedMaskGameObject, false);
    SetActive(lockerIconGameObject, false);
    SetActive(priceRootGameObject, false);
}

void GarageListButtonBase::SetLockedView() {
    isLockedView = true;
    SetActive(unlockBgGameObject, false);
    SetActive(lockedBgGameObject, true);
    SetActive(lockedMaskGameObject, true);
    SetActive(lockerIconGameObject, true);
    SetActive(priceRootGameObject, true);
}

void GarageListButtonBase::SetSelectedView() {
    isSelected = true;
    // Ends a scale tween still running from an earlier change, so that two tweens do not pull the
    // same transform to different sizes.
    if (scaleRoot) platform::Tweens::Kill(scaleRoot->transform());
    // A locked item can be selected, for a preview, but gets only the frame; the mark is kept for
    // unlocked ones.
    SetActive(chosenMarkGameObject, !isLockedView);
    SetActive(selectedFrameGameObject, true);
    SetActive(notSelectedFrameGameObject, false);
    // A selected button carries no moving light, even if its item could be bought.
    EnableFlowLight(false);
    if (scaleRoot)
        platform::Tweens::Scale(scaleRoot->transform(), scaleWhenChosen, 0.3f).SetEase(platform::Ease::OutBack);
}

// Does not bring the light back; a later EnableFlowLight(true) has to do that.
void GarageListButtonBase::SetUnSelectedView() {
    isSelected = false;
    if (scaleRoot) platform::Tweens::Kill(scaleRoot->transform());
    SetActive(chosenMarkGameObject, false);
    SetActive(selectedFrameGameObject, false);
    // A locked, unselected button shows neither of the two frames.
    SetActive(notSelectedFrameGameObject, !isLockedView);
    if (scaleRoot) platform::Tweens::Scale(scaleRoot->transform(), 1.0f, 0.3f).SetEase(platform::Ease::OutBack);
}

void GarageListButtonBase::Describe(platform::FieldSet<GarageListButtonBase>& f) {
    f.Field("rootRectTransform", &GarageListButtonBase::rootRectTransform)
        .Field("clickGameObject", &GarageListButtonBase::clickGameObject)
        .Field("scaleRoot", &GarageListButtonBase::scaleRoot)
        .Field("unlockBgGameObject", &GarageListButtonBase::unlockBgGameObject)
        .Field("lockedBgGameObject", &GarageListButtonBase::lockedBgGameObject)
        .Field("iconImage", &GarageListButtonBase::iconImage)
        .Field("lockedMaskGameObject", &GarageListButtonBase::lockedMaskGameObject)
        .Field("notSelectedFrameGameObject", &GarageListButtonBase::notSelectedFrameGameObject)
        .Field("selectedFrameGameObject", &GarageListButtonBase::selectedFrameGameObject)
        .Field("priceRootGameObject", &GarageListButtonBase::priceRootGameObject)
        .Field("priceText", &GarageListButtonBase::priceText)
        .Field("lockerIconGameObject", &GarageListButtonBase::lockerIconGameObject)
        .Field("chosenMarkGameObject", &GarageListButtonBase::chosenMarkGameObject)
        .Field("scaleWhenChosen", &GarageListButtonBase::scaleWhenChosen)
        .Field("flowLightImage", &GarageListButtonBase::flowLightImage)
        .Field("flowLightMaterial", &GarageListButtonBase::flowLightMaterial);
}

}  // namespace game
