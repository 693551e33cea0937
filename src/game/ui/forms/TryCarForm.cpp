#include "game/ui/forms/TryCarForm.h"

#include "platform/assets/FieldDescription.h"

namespace game {

void TryCarForm::Describe(platform::FieldSet<TryCarForm>& f) {
    f.Base<GameUIFormLogic>();
}

}  // namespace game
