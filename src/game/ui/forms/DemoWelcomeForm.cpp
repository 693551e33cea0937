/*
 * Registers the start button in addition to the fields of the base form.
 */
#include "game/ui/forms/DemoWelcomeForm.h"

#include "platform/assets/FieldDescription.h"

namespace game {

void DemoWelcomeForm::Describe(platform::FieldSet<DemoWelcomeForm>& f) {
    f.Base<GameUIFormLogic>().Field("startButton", &DemoWelcomeForm::startButton);
}

}  // namespace game
