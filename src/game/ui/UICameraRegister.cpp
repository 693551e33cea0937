/*
 * Hands the camera on its own object to UIUtility, where GameUIFormLogic::OnInit fetches the UI
 * camera for a form's canvas.
 */
#include "game/ui/UICameraRegister.h"

#include "platform/assets/FieldDescription.h"

#include "game/ui/UIUtility.h"
#include "platform/render/Camera.h"

namespace game {

void UICameraRegister::Awake() {
    UIUtility::SetUiCamera(GetComponent<platform::Camera>());
}

}  // namespace game

namespace game {

void UICameraRegister::Describe(platform::FieldSet<UICameraRegister>&) {}

}  // namespace game
