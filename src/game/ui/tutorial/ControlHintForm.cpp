#include "game/ui/tutorial/ControlHintForm.h"

#include "platform/assets/FieldDescription.h"

namespace game {

void ControlHintForm::Describe(platform::FieldSet<ControlHintForm>& f) {
    f.Base<GameUIFormLogic>();
}

}  // namespace game
