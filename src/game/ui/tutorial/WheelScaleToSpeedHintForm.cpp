#include "game/ui/tutorial/WheelScaleToSpeedHintForm.h"

#include "platform/assets/FieldDescription.h"

namespace game {

void WheelScaleToSpeedHintForm::Describe(platform::FieldSet<WheelScaleToSpeedHintForm>& f) {
    f.Base<GameUIFormLogic>();
}

}  // namespace game
