#pragma once

#include <vector>

#include "game/data/tables/WheelTable.h"
#include "game/ui/garage/GarageItemListBase.h"

namespace game {

class GarageListButtonBase;
class WheelButton;

// The wheels offered for the car on the turntable, its default wheel first: a tap previews the wheel on the car,
// an owned wheel is fitted at once, a locked one is bought with diamonds (wheels are owned across cars).
class WheelList final : public GarageItemListBase {
public:
    static void Describe(platform::FieldSet<WheelList>& f);

    const Table::WheelTable::Value* SelectedWheelValue() const { return selectedWheelValue; }

    void OnInit(void* userData) override;
    void OnSelected() override;
    void OnUnSelected() override;
    void TryPurchase() override;

    void OnButtonClicked(GarageListButtonBase* button);
    // The live button of a wheel, or null when its row is out of view.
    WheelButton* ButtonOf(int wheelId) const;
    // The wheel ids of the rows: the garage car's default wheel, then the wheels it offers.
    std::vector<int> RowWheelIds() const;

protected:
    int RowCount() const override { return static_cast<int>(RowWheelIds().size()); }
    int SelectedPrice() const override { return selectedWheelValue ? selectedWheelValue->Price : -1; }
    void RefreshCanBuyStatuses() override;

private:
    void RefreshFunctionButtons();

    const Table::WheelTable::Value* selectedWheelValue = nullptr;
};

}  // namespace game
