#pragma once

#include <vector>

#include "game/data/tables/CarTable.h"
#include "game/ui/garage/GarageItemListBase.h"
#include "platform/framework/EventComponent.h"

namespace game {

class CarButton;
class GarageListButtonBase;

// The garage's cars, owned ones first, each group by id: a tap puts the car on the turntable (and takes an owned
// one into use); a locked one is bought with diamonds through the purchase button.
class CarList final : public GarageItemListBase {
public:
    static void Describe(platform::FieldSet<CarList>& f);

    const std::vector<const Table::CarTable::Value*>& SortedCarValues() const { return sortedCarValues; }
    const Table::CarTable::Value* SelectedCarValue() const { return selectedCarValue; }

    void OnInit(void* userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose() override;
    void OnSelected() override;
    void TryPurchase() override;

    void OnClickCarButton(GarageListButtonBase* button);
    // Scrolls the row of `targetCarValue` to the top in 1 s, then selects it.
    void ScrollToCarItem(const Table::CarTable::Value* targetCarValue);
    // The live button of a car, or null when its row is out of view.
    CarButton* ButtonOf(int carId) const;

protected:
    int RowCount() const override { return static_cast<int>(sortedCarValues.size()); }
    int SelectedPrice() const override { return selectedCarValue ? selectedCarValue->UnlockPrice : -1; }
    void RefreshCanBuyStatuses() override;

private:
    void SortCars();
    void RefreshFunctionButtons();
    void OnCarUnlocked(void* sender, const platform::GameEventArgs& e);

    const Table::CarTable::Value* selectedCarValue = nullptr;
    std::vector<const Table::CarTable::Value*> sortedCarValues;
};

}  // namespace game
