#include "game/ui/forms/WaitingForm.h"

#include "platform/assets/FieldDescription.h"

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

namespace game {

void WaitingForm::Describe(platform::FieldSet<WaitingForm>& f) {
    f.Base<GameUIFormLogic>().Field("maskRootGameObject", &WaitingForm::maskRootGameObject);
}

}  // namespace game
