#include "game/ui/garage/GarageItemListBase.h"

#include "platform/assets/FieldDescription.h"

#include "game/ui/garage/FunctionButtons.h"
#include "game/ui/widgets/ScrollListEnhancement.h"
#include "platform/engine/GameObject.h"

namespace game {

void GarageItemListBase::OpenList() {
    gameObject()->SetActive(true);
    OnSelected();
}

void GarageItemListBase::CloseList() {
    gameObject()->SetActive(false);
    OnUnSelected();
}

void GarageItemListBase::Describe(platform::FieldSet<GarageItemListBase>& f) {
    f.Base<StaticUIElement>()
        .Field("scrollListEnhancement", &GarageItemListBase::scrollListEnhancement)
        .Field("functionButtons", &GarageItemListBase::functionButtons);
}

}  // namespace game
