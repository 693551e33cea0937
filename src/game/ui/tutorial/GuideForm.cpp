#include "game/ui/tutorial/GuideForm.h"

#include "platform/assets/FieldDescription.h"

namespace game {

void GuideForm::Describe(platform::FieldSet<GuideForm>& f) {
    f.Base<GameUIFormLogic>();
}

}  // namespace game
