/*
 * Leads the player from the ready screen into the garage and through a purchase, one forced tap at
 * a time. OnEnable decides whether the guide applies and removes the system otherwise; GuideAsync
 * then runs the steps. A full screen block covers loading and scrolling, and it is released before
 * each step that needs a tap. Forms can close during any wait, so they are looked up again or held
 * as references. The guide form has to be closed and the system removed at the end.
 */
#include "game/ui/tutorial/PurchaseNewCarOrNewPartGuideSystem.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

#include "game/data/GameDataSystem.h"
#include "game/data/settings/GameSetting.h"
#include "game/data/settings/SettingUtility.h"
#include "game/data/settings/TutorialSetting.h"
#include "game/data/tables/WheelTable.h"
#include "game/ui/UIUtility.h"
#include "game/ui/forms/RaceReadyForm.h"
#include "game/ui/garage/CarList.h"
#include "game/ui/garage/FunctionButtons.h"
#include "game/ui/garage/GarageForm.h"
#include "game/ui/garage/GarageListButtonBase.h"
#include "game/ui/garage/PageTab.h"
#include "game/ui/garage/WheelList.h"
#include "game/ui/ready/GarageEntranceButton.h"
#include "game/ui/tutorial/GuideForm.h"
#include "game/ui/widgets/ScrollListEnhancement.h"
#include "platform/engine/Time.h"
#include "platform/tasks/Waits.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutGroup.h"

namespace game {

namespace {

// Lifts the list row above the mask and waits for the player's tap on it (which also selects the row).
platform::Task<> TapListRowAsync(GuideForm* guide, GarageListButtonBase* row, platform::Vector2 offset,
                                 std::string text) {
    if (!guide || !row) co_return;
    platform::ObjectRef<GarageListButtonBase> button = row;
    // This call does not wait, so the tap is heard through the row's own listener below.
    guide->ShowClickGuideAtTop(row->RootRectTransform(), offset, text);
    // Shared with the listener, which may outlive this coroutine's frame.
    auto clicked = std::make_shared<bool>(false);
    const int handle = row->AddClickListener([clicked](GarageListButtonBase*) { *clicked = true; });
    // A row destroyed by its list ends the wait too.
    auto tapped = [clicked, button] { return *clicked || !button; };
    co_await platform::WaitUntil(tapped);
    if (button) button->RemoveClickListener(handle);
    // Looked up afresh, because `guide` may have been closed during the wait.
    if (platform::ObjectRef<GuideForm> form = UIUtility::GetForm<GuideForm>(GuideForm::UniqueId()))
        form->StopShowClickGuide();
}

// "GET IT!" on the purchase button; the function bar's layout stays still while its button is lifted.
platform::Task<> TapPurchaseAsync(GuideForm* guide, GarageForm* garage) {
    platform::ObjectRef<GarageForm> form = garage;
    platform::ObjectRef<GuideForm> overlay = guide;
    FunctionButtons* bar = garage ? garage->FunctionButtons() : nullptr;
    if (!bar || !overlay) co_return;
    platform::ObjectRef<platform::HorizontalLayoutGroup> layout = bar->HorizontalLayoutGroup();
    // Lifting takes the button out of the bar, and an active layout group would rearrange those
    // that remain.
    if (layout) layout->SetEnabled(false);
    co_await platform::DelayFrame(2);
    // Tested again after the two frames, during which either form may have gone.
    if (overlay && form && form->FunctionButtons())
        co_await overlay->ShowClickButtonGuideAtTopAsync(form->FunctionButtons()->PurchaseButton(), {0.0f, 100.0f},
                                                         "GET IT!");
    // Reached once the button is back in the bar, so the layout sees the full row again.
    if (layout) layout->SetEnabled(true);
}

// Waits for the garage's form, for a few seconds at most; false when it did not come (the block is then let go).
platform::Task<bool> WaitGarageFormAsync() {
    double waited = 0.0;
    while (!UIUtility::IsFormOpened(GarageForm::UniqueId())) {
        // Tested after the form, so a garage that opens just as the time runs out still counts.
        if (waited >= PurchaseNewCarOrNewPartGuideSystem::GarageOpenTimeoutSeconds) co_return false;
        co_await platform::Yield();
        // Unscaled time keeps the limit running even when the game's time scale is 0.
        waited += platform::Time::UnscaledDeltaTime();
    }
    co_return true;
}

}  // namespace

void PurchaseNewCarOrNewPartGuideSystem::OnEnable() {
    SystemWithId::OnEnable();
    // A guide of an earlier level still registered would keep this one out of the registry.
    SystemBase* previous = SystemEntry::GetSystem(StaticId());
    if (previous && previous != this) SystemEntry::RemoveSystem(previous);

    const GameDataSystem* data = GameDataSystem::Get();
    const Setting::TutorialSetting* tutorial = Utility::SettingUtility::TutorialSetting();
    const Setting::GameSetting* game = Utility::SettingUtility::GameSetting();
    const auto& cars = Table::CarTable::valueList;
    // Below the garage's entry level the entrance cannot be entered, and the guide would wait for it for ever.
    if (data && tutorial && game && data->Level() == tutorial->GuidePurchaseNewCarOrNewPartLevel() &&
        data->Level() >= game->GarageAllowedEnterLevel() && cars.size() >= 2 &&
        !cars[0]->AvailableWheelIdList.empty()) {
        // The second car in the table is the one offered. The guide starts only if that car and
        // the first wheel of the first car are both still locked; owning either one ends it.
        guidePurchaseCarValue = cars[1].get();
        if (!data->IsCarUnlocked(guidePurchaseCarValue->Id) &&
            !data->IsWheelUnlocked(cars[0]->AvailableWheelIdList[0])) {
            GuideAsync().Forget();
            // Leaves the system registered while the guide runs; every other path falls through to
            // the removal below.
            return;
        }
    }
    RemoveSelf();
}

void PurchaseNewCarOrNewPartGuideSystem::RemoveIfRegistered() {
    // Removes the system only while it is the one registered under this id, so a guide that was
    // already removed or replaced does not remove anything.
    if (SystemEntry::GetSystem(StaticId()) == this) RemoveSelf();
}

platform::Task<> PurchaseNewCarOrNewPartGuideSystem::GuideAsync() {
    // Keeps this object alive across the waits, even if it is removed from the registry meanwhile.
    auto self = SharedThis(this);
    const bool carBranch = guidePurchaseCarValue != nullptr;
    const int wheelId = Table::CarTable::valueList[0]->AvailableWheelIdList[0];
    // Without the price the purchase button cannot be pressed, and the mask would hold every other tap for ever.
    const int price =
        carBranch ? guidePurchaseCarValue->UnlockPrice : Table::WheelTable::GetValueOrThrErr(wheelId).Price;
    // With a price of 500, 499 diamonds end the guide and exactly 500 let it go on. This comes
    // before the block is switched on, so there is nothing to release.
    if (GameDataSystem::Get()->DiamondCount() < price) {
        RemoveIfRegistered();
        co_return;
    }

    // Stops taps while the forms load and settle. Each true has to be matched by a false on every
    // way out, or the screen stays dead.
    UIUtility::EnableFullScreenUIBlock(true);
    GuideForm* guide = co_await UIUtility::OpenFormOrWaitingFormOpen<GuideForm>(GuideForm::UniqueId());
    co_await UIUtility::WaitingFormOpen<RaceReadyForm>(RaceReadyForm::UniqueId());
    co_await platform::Delay(1.0);
    UIUtility::EnableFullScreenUIBlock(false);
    // Both pointers are fetched again, as the forms may have closed during the waits above.
    guide = UIUtility::GetForm<GuideForm>(GuideForm::UniqueId());
    RaceReadyForm* ready = UIUtility::GetForm<RaceReadyForm>(RaceReadyForm::UniqueId());
    // A null entrance makes the button guide return at once; the garage wait below then runs into
    // its time limit and ends the guide.
    platform::Button* entrance =
        ready && ready->GetGarageEntranceButton() ? ready->GetGarageEntranceButton()->Button() : nullptr;
    if (guide)
        co_await guide->ShowClickButtonGuideAtBottomAsync(entrance, {0.0f, 0.0f},
                                                          carBranch ? "NEW CAR!" : "NEW WHEEL!");

    UIUtility::CloseForm(GuideForm::UniqueId());
    // The tap that ended the step also presses the entrance, so input is held until the garage is
    // ready.
    UIUtility::EnableFullScreenUIBlock(true);
    const bool garageOpened = co_await WaitGarageFormAsync();
    if (!garageOpened) {
        // The tap did not lead into the garage: the screen is the player's again.
        UIUtility::EnableFullScreenUIBlock(false);
        RemoveIfRegistered();
        co_return;
    }
    co_await platform::Delay(1.0);
    platform::ObjectRef<GarageForm> garage = UIUtility::GetForm<GarageForm>(GarageForm::UniqueId());

    if (carBranch) {
        CarList* list = garage ? garage->ItemListOf<CarList>() : nullptr;
        const auto& sorted = list ? list->SortedCarValues() : std::vector<const Table::CarTable::Value*>{};
        // Compares pointers, so it finds the car only if the list holds the table's own entries.
        const auto it = std::find(sorted.begin(), sorted.end(), guidePurchaseCarValue);
        if (!list || it == sorted.end()) {
            // Released before the throw, which leaves the coroutine without passing the later
            // release.
            UIUtility::EnableFullScreenUIBlock(false);
            throw std::runtime_error("车辆列表中找不到想要的车辆" + std::to_string(guidePurchaseCarValue->Id));
        }
        // The index is the car's place in the sorted list, not in the table: an iterator two past
        // the start scrolls to index 2. The block is still on, so the player cannot disturb the
        // scroll.
        ScrollListEnhancement::IItem* item = co_await list->ScrollListEnhancement()->ScrollToDataIndexAtListFirstAsync(
            static_cast<int>(it - sorted.begin()), 100.0f, 1.0f);
        // Null when the item is missing or of another type; TapListRowAsync then returns at once.
        platform::ObjectRef<GarageListButtonBase> carButton = dynamic_cast<GarageListButtonBase*>(item);
        guide = co_await UIUtility::OpenFormAsync<GuideForm>(GuideForm::UniqueId());
        UIUtility::EnableFullScreenUIBlock(false);
        co_await TapListRowAsync(guide, carButton, {100.0f, 0.0f}, "New Car!");
        // Runs after the row's tap, which selects the item that the purchase button then applies
        // to.
        co_await TapPurchaseAsync(UIUtility::GetForm<GuideForm>(GuideForm::UniqueId()), garage);
    } else {
        guide = co_await UIUtility::OpenFormAsync<GuideForm>(GuideForm::UniqueId());
        UIUtility::EnableFullScreenUIBlock(false);
        if (guide && garage && garage->WheelPageTab())
            co_await guide->ShowClickButtonGuideAtTopAsync(garage->WheelPageTab()->Button(), {0.0f, 30.0f},
                                                           "NEW WHEEL!");
        co_await platform::DelayFrame(2);
        // Looked up only after the tap on the tab and the two frames, not before the step.
        WheelList* list = garage ? garage->ItemListOf<WheelList>() : nullptr;
        auto* row = list && list->ScrollListEnhancement()
                        ? dynamic_cast<GarageListButtonBase*>(list->ScrollListEnhancement()->GetVisibleItem(1))
                        : nullptr;
        co_await TapListRowAsync(UIUtility::GetForm<GuideForm>(GuideForm::UniqueId()), row, {100.0f, 0.0f},
                                 "NEW\n WHEEL!");
        co_await TapPurchaseAsync(UIUtility::GetForm<GuideForm>(GuideForm::UniqueId()), garage);
    }
    // The button guides leave mask and hand showing, so closing the form is what clears them.
    UIUtility::CloseForm(GuideForm::UniqueId());
    RemoveIfRegistered();
}

}  // namespace game
