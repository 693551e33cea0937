#include "game/ui/garage/GarageForm.h"

#include "platform/assets/FieldDescription.h"

namespace game {

void GarageForm::Describe(platform::FieldSet<GarageForm>& f) {
    f.Base<GameUIFormLogic>();
}

}  // namespace game
