/*
 * Holds the behaviour the garage's lists share: selection, the diamond subscription, row
 * rebuilding and the state of the purchase button. OpenList and CloseList switch the selection,
 * while OnOpen and OnClose bound the time in which diamond events arrive. These are separate, so
 * an unselected list can still receive events and must ignore them. Derived lists supply the row
 * count, the selected price and the lighting of their rows.
 */
#include "game/ui/garage/GarageItemListBase.h"

#include "platform/assets/FieldDescription.h"

#include "game/car/CarEntity.h"
#include "game/car/effects/CarUpgradeEffect.h"
#include "game/core/Framework.h"
#include "game/core/events/OnDiamondCountChangedEventArgs.h"
#include "game/data/GameDataSystem.h"
#include "game/services/sound/SoundUtility.h"
#include "game/ui/garage/FunctionButtons.h"
#include "game/ui/garage/IGarageState.h"
#include "platform/engine/GameObject.h"
#include "platform/framework/EventComponent.h"

namespace game {

using platform::EventHandler;

void GarageItemListBase::OpenList() {
    // Activated before OnSelected, so an override works on a list that is already active.
    gameObject()->SetActive(true);
    OnSelected();
}

void GarageItemListBase::CloseList() {
    gameObject()->SetActive(false);
    OnUnSelected();
}

void GarageItemListBase::OnOpen(const std::any& userData) {
    StaticUIElement::OnOpen(userData);
    if (platform::EventComponent* events = Framework::EventComponent())
        events->Subscribe(OnDiamondCountChangedEventArgs::UniqueId(),
                          EventHandler::Bind<&GarageItemListBase::OnDiamondCountChanged>(this));
}

void GarageItemListBase::OnClose() {
    StaticUIElement::OnClose();
    // A count of zero drops the rows, so the list has to be filled again after closing.
    if (scrollListEnhancement) scrollListEnhancement->RefreshItemCount(0);
    if (platform::EventComponent* events = Framework::EventComponent())
        events->Unsubscribe(OnDiamondCountChangedEventArgs::UniqueId(),
                            EventHandler::Bind<&GarageItemListBase::OnDiamondCountChanged>(this));
}

const Table::CarTable::Value* GarageItemListBase::GarageCarValue() {
    const IGarageState* garage = IGarageState::Current();
    return garage ? garage->CurrentCarValue() : nullptr;
}

CarEntity* GarageItemListBase::GarageCar() {
    const IGarageState* garage = IGarageState::Current();
    return garage ? garage->CurrentCar() : nullptr;
}

bool GarageItemListBase::GarageCarOwned() {
    const Table::CarTable::Value* car = GarageCarValue();
    // No car on the turntable counts as not owned, and SelectButton then lights no rows.
    return car && GameDataSystem::Get()->IsCarUnlocked(car->Id);
}

void GarageItemListBase::PlayPurchaseFeedback() {
    // The turntable car may still be loading: the purchase stands, only the effect is skipped.
    if (CarEntity* car = GarageCar()) CarUpgradeEffect::PlayOn(*car);
    // Outside the condition, so the sound plays even when there is no car for the effect.
    SoundUtility::PlaySound(2);
}

void GarageItemListBase::ResetRows() {
    if (!scrollListEnhancement) return;
    scrollListEnhancement->RefreshItemCount(0);
    // RowCount is virtual and read at this moment; CarList answers with the size of
    // sortedCarValues, so that must be filled beforehand.
    scrollListEnhancement->RefreshItemCount(RowCount());
}

void GarageItemListBase::RefreshPurchaseButton(bool forSale, int price) const {
    if (!functionButtons) return;
    if (forSale)
        functionButtons->ShowPurchase(price, GameDataSystem::Get()->DiamondCount() < price);
    else
        functionButtons->HidePurchase();
}

void GarageItemListBase::OnDiamondCountChanged(void*, const platform::GameEventArgs&) {
    // Every opened list is subscribed, but the purchase button is shared, so only the selected
    // list may change it.
    if (!isSelected) return;
    RefreshCanBuyStatuses();
    // Only a rising count ungreys the button here; a falling one leaves it as it is.
    const int price = SelectedPrice();
    // A price of -1 means nothing is selected. The shown check is needed because ShowPurchase
    // activates the button, which would bring it back for an item that is not for sale.
    if (price < 0 || !functionButtons || !functionButtons->IsPurchaseShown()) return;
    if (price <= GameDataSystem::Get()->DiamondCount()) functionButtons->ShowPurchase(price, false);
}

// Registers the inherited fields through Base, then the two references the lists share.
void GarageItemListBase::Describe(platform::FieldSet<GarageItemListBase>& f) {
    f.Base<StaticUIElement>()
        .Field("scrollListEnhancement", &GarageItemListBase::scrollListEnhancement)
        .Field("functionButtons", &GarageItemListBase::functionButtons);
}

}  // namespace game
