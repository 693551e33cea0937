#include "game/ui/forms/RaceReadyForm.h"

#include "platform/assets/FieldDescription.h"

namespace game {

void RaceReadyForm::Describe(platform::FieldSet<RaceReadyForm>& f) {
    f.Base<GameUIFormLogic>();
}

}  // namespace game
