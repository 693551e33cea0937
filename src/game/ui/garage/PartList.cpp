/*
 * Runs the part list of the garage car: it binds rows to part ids, previews a tapped part on the
 * car and sells it for diamonds. selectedPartValue ties the steps together: a tap sets it, the row
 * binder marks the matching button and TryPurchase buys it. OnSelected starts each visit without a
 * selection, and OnUnSelected takes the preview off the car. Ownership is read from GameDataSystem
 * whenever it is needed and not stored here.
 */
#include "game/ui/garage/PartList.h"

#include "platform/assets/FieldDescription.h"

#include "game/car/CarEntity.h"
#include "game/car/CarPartHandler.h"
#include "game/data/GameDataSystem.h"
#include "game/services/analytics/ReportEventSystem.h"
#include "game/ui/garage/FunctionButtons.h"
#include "game/ui/garage/PartButton.h"

namespace game {

namespace {

// Gives null for no car, for a car without the component and for a handler of another type; the
// callers then skip the preview work but carry on with the rest.
PlayerCarPartHandler* PartsOf(CarEntity* car) {
    return car ? dynamic_cast<PlayerCarPartHandler*>(car->GetComponent(CarPartHandler::UniqueId())) : nullptr;
}

// Handed to FindButton by ButtonOf as the way to get from a button to its record.
const Table::CarPartsTable::Value* PartOf(const PartButton& b) {
    return b.CurrentPartValue();
}

}  // namespace

int PartList::RowCount() const {
    const Table::CarTable::Value* car = GarageCarValue();
    // Without a car there are no rows. The row binder relies on this, as it uses the car without a
    // null check.
    return car ? static_cast<int>(car->AvailablePartsIdList.size()) : 0;
}

void PartList::OnInit(void* userData) {
    GarageItemListBase::OnInit(userData);
    BindRows<PartButton>(
        [this](GarageListButtonBase* button) { OnPartButtonClicked(button); },
        [this](PartButton& b, int dataIndex) {
            const Table::CarTable::Value* car = GarageCarValue();
            const int partId = car->AvailablePartsIdList[static_cast<std::size_t>(dataIndex)];
            // The order matters: content first, then the lock view, then the selection, which
            // looks at the lock state. Each binding sets all three, so a button used for another
            // row keeps nothing of the former one.
            b.SetContent(partId);
            if (GameDataSystem::Get()->IsCarPartUnlocked(car->Id, partId))
                b.SetUnlockedView();
            else
                b.SetLockedView();
            ShowSelection(b, selectedPartValue && selectedPartValue->Id == partId, GarageCarOwned());
        },
        true);
}

void PartList::OnSelected() {
    // Cleared before ResetRows, so that no row is bound as selected.
    selectedPartValue = nullptr;
    GarageItemListBase::OnSelected();
    if (functionButtons) functionButtons->HidePurchase();
    ResetRows();
}

void PartList::OnUnSelected() {
    GarageItemListBase::OnUnSelected();
    if (PlayerCarPartHandler* parts = PartsOf(GarageCar())) parts->ClearPreviewParts();
    ForEachButton<PartButton>([](PartButton& b) { b.SetUnSelectedView(); });
}

PartButton* PartList::ButtonOf(int partId) const {
    return FindButton<PartButton>(partId, PartOf);
}

void PartList::RefreshCanBuyStatuses() {
    // For a car not owned the buttons are left as they are, since its parts are not for sale.
    if (GarageCarOwned()) ForEachButton<PartButton>([](PartButton& b) { b.RefreshCanBuyStatus(); });
}

void PartList::OnPartButtonClicked(GarageListButtonBase* button) {
    auto* partButton = dynamic_cast<PartButton*>(button);
    // Comparing pointers is enough to spot a second tap on the selected part, as both come from
    // the part's record in the table. Such a tap does nothing.
    if (!partButton || !partButton->CurrentPartValue() || partButton->CurrentPartValue() == selectedPartValue) return;
    selectedPartValue = partButton->CurrentPartValue();
    SelectButton(partButton);
    if (PlayerCarPartHandler* parts = PartsOf(GarageCar())) {
        // The former preview goes first, so only the part tapped last is previewed.
        parts->ClearPreviewParts();
        parts->PreviewPart(selectedPartValue->Id);
    }
    const Table::CarTable::Value* car = GarageCarValue();
    // The part must still be locked on this very car; the same part bought for another car does
    // not count.
    RefreshPurchaseButton(GarageCarOwned() && !GameDataSystem::Get()->IsCarPartUnlocked(car->Id, selectedPartValue->Id),
                          selectedPartValue->Price);
}

void PartList::TryPurchase() {
    GameDataSystem* data = GameDataSystem::Get();
    const Table::CarTable::Value* car = GarageCarValue();
    // Checked before anything is spent: a part of a car not owned, or one owned already, is not for sale.
    if (!selectedPartValue || !car || !data->IsCarUnlocked(car->Id) ||
        data->IsCarPartUnlocked(car->Id, selectedPartValue->Id))
        return;
    if (data->DiamondCount() < selectedPartValue->Price) return;
    // Spending is adding a negative amount: 250 diamonds and a price of 200 leave 50.
    data->IncreaseDiamond(-selectedPartValue->Price);
    data->UnlockCarPart(car->Id, selectedPartValue->Id);
    if (functionButtons) functionButtons->HidePurchase();
    if (PlayerCarPartHandler* parts = PartsOf(GarageCar())) {
        // The part is now owned, so the preview ends and the car's parts are refreshed to show it
        // as a real one.
        parts->ClearPreviewParts();
        parts->RefreshAllPartsVisibility();
    }
    if (ReportEventSystem* report = ReportEventSystem::Get())
        report->ReportCarPartUnlocked(selectedPartValue->Id, data->Level(), data->TotalPlayedCount());
    // The button is looked up by id and may be null; the purchase stands without it, and the row
    // is bound as unlocked later.
    if (PartButton* b = ButtonOf(selectedPartValue->Id)) b->SetUnlockedView();
    PlayPurchaseFeedback();
}

void PartList::Describe(platform::FieldSet<PartList>& f) {
    f.Base<GarageItemListBase>();
}

}  // namespace game
