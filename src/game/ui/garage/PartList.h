#pragma once

#include "game/data/tables/CarPartsTable.h"
#include "game/ui/garage/GarageItemListBase.h"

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
    void OnSelected() override;
    void OnUnSelected() override;
    void TryPurchase() override;

    void OnPartButtonClicked(GarageListButtonBase* button);
    PartButton* ButtonOf(int partId) const;

protected:
    int RowCount() const override;
    int SelectedPrice() const override { return selectedPartValue ? selectedPartValue->Price : -1; }
    void RefreshCanBuyStatuses() override;

private:
    const Table::CarPartsTable::Value* selectedPartValue = nullptr;
};

}  // namespace game
