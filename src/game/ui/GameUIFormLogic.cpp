/*
 * Passes a form's lifecycle calls on to the widgets listed in its asset, in list order and
 * skipping empty entries. OnInit has to come first, as it finds the canvas that the sorting
 * methods work on; without a canvas SortingOrder reports 0.
 */
#include "game/ui/GameUIFormLogic.h"

#include "platform/assets/FieldDescription.h"

#include "game/ui/StaticUIElement.h"
#include "game/ui/UIUtility.h"
#include "platform/framework/UIForm.h"
#include "platform/ui/Canvas.h"

namespace game {

int GameUIFormLogic::SortingOrder() const {
    return canvas ? canvas->SortingOrder() : 0;
}

void GameUIFormLogic::OnInit(void* userData) {
    platform::UIFormLogic::OnInit(userData);
    canvas = GetComponent<platform::Canvas>();
    if (canvas) canvas->SetWorldCamera(UIUtility::UICamera());
    cachedUIForm = GetUIForm();
    for (StaticUIElement* element : allStaticElements) {
        if (!element) continue;
        // The owner is set before the widget's OnInit, so an override can already use OwnerForm().
        element->ownerForm = this;
        element->OnInit(userData);
    }
}

void GameUIFormLogic::OnOpen(const std::any& userData) {
    platform::UIFormLogic::OnOpen(userData);
    for (StaticUIElement* element : allStaticElements)
        if (element) element->OnOpen(userData);
}

void GameUIFormLogic::OnClose(bool isShutdown, void* userData) {
    platform::UIFormLogic::OnClose(isShutdown, userData);
    for (StaticUIElement* element : allStaticElements)
        if (element) element->OnClose();
}

void GameUIFormLogic::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    for (StaticUIElement* element : allStaticElements)
        if (element) element->OnUpdate(elapseSeconds, realElapseSeconds);
}

void GameUIFormLogic::OnDepthChanged(int uiGroupDepth, int depthInUIGroup) {
    // Depth 3 and place 2 give 3 * 1000 + 2 * 100 = 3200. Places 0 to 9 stay within their group's
    // range: place 10 at depth 3 would give 4000, the same as place 0 at depth 4. Widgets are told
    // the order even when the form has no canvas.
    const int sortingOrder = uiGroupDepth * 1000 + depthInUIGroup * 100;
    if (canvas) {
        canvas->SetOverrideSorting(true);
        canvas->SetSortingOrder(sortingOrder);
    }
    for (StaticUIElement* element : allStaticElements)
        if (element) element->OnDepthChanged(sortingOrder);
}

void GameUIFormLogic::CloseSelf() {
    UIUtility::CloseForm(FormType());
}

}  // namespace game

namespace game {

void GameUIFormLogic::Describe(platform::FieldSet<GameUIFormLogic>& f) {
    f.Field("allStaticElements", &GameUIFormLogic::allStaticElements);
}

}  // namespace game
