/*
 * Shows and hides a form's root object as the form opens, pauses, resumes and closes. Visibility
 * changes count only while the form is open.
 */
#include "platform/framework/UIFormLogic.h"

#include "platform/engine/GameObject.h"
#include "platform/framework/UIForm.h"

namespace platform {

void UIFormLogic::SetVisible(bool value) {
    if (!available || visible == value) return;
    visible = value;
    InternalSetVisible(value);
}

void UIFormLogic::InternalSetVisible(bool value) {
    gameObject()->SetActive(value);
}

void UIFormLogic::OnInit(void*) {
    cachedTransform = transform();
    uiForm = GetComponent<UIForm>();
    // A fresh instance is shown by its first open.
    visible = gameObject()->ActiveSelf();
}

void UIFormLogic::OnOpen(const std::any&) {
    // Set before showing, since SetVisible ignores a form that is not available; OnClose clears it
    // after hiding for the same reason.
    available = true;
    SetVisible(true);
}

void UIFormLogic::OnClose(bool, void*) {
    SetVisible(false);
    available = false;
}

void UIFormLogic::OnPause() {
    SetVisible(false);
}

void UIFormLogic::OnResume() {
    SetVisible(true);
}

}  // namespace platform
