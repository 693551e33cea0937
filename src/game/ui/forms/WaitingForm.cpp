#include "game/ui/forms/WaitingForm.h"

#include "platform/engine/GameObject.h"

namespace game {

void WaitingForm::OnInit(void* userData) {
    GameUIFormLogic::OnInit(userData);
    Hide();
}

void WaitingForm::Show() {
    if (maskRootGameObject) maskRootGameObject->SetActive(true);
}

void WaitingForm::Hide() {
    if (maskRootGameObject) maskRootGameObject->SetActive(false);
}

bool WaitingForm::IsShowing() const {
    return maskRootGameObject && maskRootGameObject->ActiveSelf();
}

}  // namespace game
