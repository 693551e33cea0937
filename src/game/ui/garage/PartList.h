#pragma once

#include "game/data/tables/CarPartsTable.h"
#include "game/ui/garage/GarageItemListBase.h"
#include "platform/framework/EventComponent.h"

namespace game {

class GarageListButtonBase;
class PartButton;

// The parts offered for the car on the turntable: a tap previews the part, a part the car lacks is bought with
// diamonds for an owned car. No tab of the garage opens it.
class PartList final : public GarageItemListBase {
public:
    static void Describe(platform::FieldSet<PartList>& f);

    const Table::CarPartsTable::Value* SelectedPartValue() const { return selectedPartValue; }

    void OnInit(void* userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose() override;
    void OnSelected() override;
    void OnUnSelected() override;
    void TryPurchase() override;

    void OnPartButtonClicked(GarageListButtonBase* button);
    PartButton* ButtonOf(int partId) const;

private:
    void OnDiamondCountChanged(void* sender, const platform::GameEventArgs& e);

    const Table::CarPartsTable::Value* selectedPartValue = nullptr;
};

}  // namespace game
