#include "app/autoplay/EconomyFinger.h"

#include <climits>
#include <utility>

#include "app/autoplay/AutoplayFinger.h"
#include "game/data/GameDataSystem.h"
#include "game/data/tables/CarTable.h"
#include "game/data/tables/VipCarRewardTable.h"
#include "game/data/tables/WheelTable.h"
#include "game/race/garage/GarageMainSystem.h"
#include "game/race/start/RaceStartHandleSystem.h"
#include "game/race/trycar/TryCarSystem.h"
#include "game/services/ads/AdvertisementSystem.h"
#include "game/ui/UIUtility.h"
#include "game/ui/forms/RaceReadyForm.h"
#include "game/ui/forms/TryCarForm.h"
#include "game/ui/garage/CarButton.h"
#include "game/ui/garage/CarList.h"
#include "game/ui/garage/FunctionButtons.h"
#include "game/ui/garage/GarageForm.h"
#include "game/ui/garage/PageTab.h"
#include "game/ui/garage/WheelButton.h"
#include "game/ui/garage/WheelList.h"
#include "game/ui/ready/GarageEntranceButton.h"
#include "game/ui/ready/PlayerPropertyUpgradeButton.h"
#include "game/ui/widgets/MoveInAndOutPanel.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"

namespace app {

namespace {

using game::UIUtility;

// Taps in one garage visit before the finger gives up on its purchase and goes back.
constexpr int kMaxGarageTaps = 16;
// Frames in one visit spent waiting for something to tap before it goes back all the same.
constexpr int kMaxGarageWaitFrames = 1800;
// Frames the finger waits for the free diamonds of an ad to land.
constexpr int kMaxAdWaitFrames = 900;

template <class Form>
Form* OpenForm() {
    return UIUtility::IsFormOpened(Form::UniqueId()) ? UIUtility::GetForm<Form>(Form::UniqueId()) : nullptr;
}

const platform::GameObject* ObjectOf(const platform::Component* c) {
    return c ? c->gameObject() : nullptr;
}

bool ForSale(const game::GameDataSystem& data, const game::Table::CarTable::Value& car) {
    return !data.IsCarUnlocked(car.Id) && !game::Table::VipCarRewardTable::IsVipCar(car.Id) &&
           car.UnlockPrice <= data.DiamondCount();
}

// A car is worth its speed on the garage's bars; the later row wins a tie.
bool Faster(const game::Table::CarTable::Value& a, const game::Table::CarTable::Value* b) {
    return !b || a.ShowSpeedValue > b->ShowSpeedValue || (a.ShowSpeedValue == b->ShowSpeedValue && a.Id > b->Id);
}

const game::Table::CarTable::Value* FastestOwnedCar(const game::GameDataSystem& data) {
    const game::Table::CarTable::Value* best = nullptr;
    for (const auto& row : game::Table::CarTable::valueList)
        if (data.IsCarUnlocked(row->Id) && Faster(*row, best)) best = row.get();
    return best;
}

// The owned wheel of a car's list (its default wheel included) that adds the most levels; the dearer one wins a
// tie, then the stock wheel.
int BestOwnedWheel(const game::GameDataSystem& data, const game::Table::CarTable::Value& car) {
    int best = car.DefaultWheelId;
    auto worth = [](int id) {
        const auto& w = game::Table::WheelTable::GetValueOrThrErr(id);
        return std::pair(w.AdditionEngineLevel + w.AdditionBoostLevel, w.Price);
    };
    for (int id : car.AvailableWheelIdList)
        if (data.IsWheelUnlocked(id) && worth(id) > worth(best)) best = id;
    return best;
}

// The cheapest car for sale that is faster than every owned one (a slower car is no buy: it would only take the
// place of a better one), and the cheapest wheel of the fastest owned car that the diamonds pay for.
struct Shopping {
    const game::Table::CarTable::Value* car = nullptr;
    const game::Table::WheelTable::Value* wheel = nullptr;

    explicit Shopping(const game::GameDataSystem& data) {
        const game::Table::CarTable::Value* fastest = FastestOwnedCar(data);
        for (const auto& row : game::Table::CarTable::valueList)
            if (ForSale(data, *row) && Faster(*row, fastest) && (!car || row->UnlockPrice < car->UnlockPrice))
                car = row.get();
        if (!fastest) return;
        for (int wheelId : fastest->AvailableWheelIdList) {
            const auto& w = game::Table::WheelTable::GetValueOrThrErr(wheelId);
            if (!data.IsWheelUnlocked(wheelId) && w.Price <= data.DiamondCount() && (!wheel || w.Price < wheel->Price))
                wheel = &w;
        }
    }
    bool Any() const { return car || wheel; }
};

// What the player owns but does not use: the fastest owned car when another one is current (a daily reward car,
// say), then the best owned wheel on it. 0 when nothing is to change.
struct Outfit {
    int car = 0;
    int wheel = 0;

    explicit Outfit(const game::GameDataSystem& data) {
        const game::Table::CarTable::Value* fastest = FastestOwnedCar(data);
        if (!fastest) return;
        if (fastest->Id != data.CurrentCarId()) {
            car = fastest->Id;
            return;
        }
        const int best = BestOwnedWheel(data, *fastest);
        if (best != data.GetCarEquippedWheelId(fastest->Id)) wheel = best;
    }
    bool Any() const { return car || wheel; }
};

}  // namespace

EconomyFinger::Step EconomyFinger::Update() {
    if (OpenForm<game::TryCarForm>()) return OnTryCarForm();
    if (auto* form = OpenForm<game::GarageForm>()) return InGarage(*form);
    inGarage = false;
    if (game::GarageMainSystem::Get()) return Step::Waiting;  // the garage is loading or leaving
    return OnReadyScreen();
}

EconomyFinger::Step EconomyFinger::OnReadyScreen() {
    auto* ready = OpenForm<game::RaceReadyForm>();
    game::GameDataSystem* data = game::GameDataSystem::Get();
    if (!ready || !data || !game::RaceStartHandleSystem::Get()) return Step::Idle;
    for (const game::MoveInAndOutPanel* panel : ready->MovementPanels())
        if (panel && panel->IsMoving()) return Step::Waiting;
    if (upgradedAtLevel != data->Level()) {
        // The cheapest upgrade the coins pay for; the ad offer is not the thrifty player's way.
        game::PlayerPropertyUpgradeButton* cheapest = nullptr;
        for (game::PlayerPropertyUpgradeButton* b : ready->UpgradeButtons()) {
            if (!b || b->IsAdView() || !b->CanUpgradeByCoin()) continue;
            if (!cheapest || b->CurrentPrice() < cheapest->CurrentPrice()) cheapest = b;
        }
        if (cheapest) {
            // Covered (the rating form asks first): the other hand answers that, and the upgrade comes after.
            if (!TapControl(ObjectOf(cheapest->Button()))) return Step::Idle;
            upgradedAtLevel = data->Level();
            return Step::Tapped;
        }
        upgradedAtLevel = data->Level();
    }
    game::GarageEntranceButton* entrance = ready->GetGarageEntranceButton();
    if (garageVisitedAtLevel == data->Level() || !entrance || entrance->CanNotEnter() ||
        !entrance->gameObject()->ActiveInHierarchy() || (!Shopping(*data).Any() && !Outfit(*data).Any()))
        return Step::Idle;
    if (!TapControl(ObjectOf(entrance->Button()))) return Step::Idle;
    garageVisitedAtLevel = data->Level();
    return Step::Tapped;
}

EconomyFinger::Step EconomyFinger::OnTryCarForm() {
    auto* form = OpenForm<game::TryCarForm>();
    const game::TryCarForm::OpenParameter* parameter = form->CurrentParameter();
    const game::GameDataSystem* data = game::GameDataSystem::Get();
    if (!parameter || !data) return Step::Waiting;
    platform::Button* choice = form->CloseButton();
    if (dynamic_cast<const game::TryCarForm::AskTryParameter*>(parameter)) {
        // Every other offer is taken.
        if (tryOffers++ % 2 == 0) choice = form->TryButton();
    } else if (parameter->carValue && parameter->carValue->UnlockPrice <= data->DiamondCount()) {
        choice = form->GetButton();
        lentCarToBuy = parameter->carValue->Id;
    }
    if (!TapControl(ObjectOf(choice))) {
        if (dynamic_cast<const game::TryCarForm::AskTryParameter*>(parameter)) --tryOffers;
        return Step::Waiting;
    }
    return Step::Tapped;
}

void EconomyFinger::ChooseGoal() {
    const game::GameDataSystem& data = *game::GameDataSystem::Get();
    // Brought here to buy the lent car.
    const auto lent = game::Table::CarTable::valueDic.find(std::exchange(lentCarToBuy, 0));
    if (lent != game::Table::CarTable::valueDic.end() && ForSale(data, *lent->second)) {
        goal = Goal::Car;
        goalId = lent->first;
        boughtInVisit = true;
        return;
    }
    // The fastest owned car first: wheels are bought and fitted for it.
    const Outfit outfit(data);
    goal = Goal::Leave;
    if (outfit.car) {
        goal = Goal::Car;
        goalId = outfit.car;
        return;
    }
    if (!boughtInVisit) {
        // One purchase a visit.
        boughtInVisit = true;
        const Shopping shopping(data);
        if (shopping.car && (!shopping.wheel || shopping.car->UnlockPrice <= shopping.wheel->Price)) {
            goal = Goal::Car;
            goalId = shopping.car->Id;
            return;
        }
        if (shopping.wheel) {
            goal = Goal::Wheel;
            goalId = shopping.wheel->Id;
            return;
        }
    }
    if (outfit.wheel) {
        goal = Goal::Wheel;
        goalId = outfit.wheel;
    }
}

EconomyFinger::Step EconomyFinger::InGarage(game::GarageForm& form) {
    const game::GarageMainSystem* garage = game::GarageMainSystem::Get();
    // The try car's hand-over first scrolls the list to the lent car and selects it.
    if (!garage || !garage->IsLoaded() || !garage->CurrentCar() || game::TryCarSystem::Get()) return Step::Waiting;
    const game::GameDataSystem& data = *game::GameDataSystem::Get();
    if (!inGarage) {
        inGarage = true;
        // Also when the first-purchase guide led the way in: one visit a level.
        garageVisitedAtLevel = data.Level();
        garageTaps = 0;
        garageWaitFrames = 0;
        boughtInVisit = false;
        adWaitFrames = -1;
        // Free diamonds first, when an ad is there to watch; after the guide's purchase, straight back.
        const game::AdvertisementSystem* ads = game::AdvertisementSystem::Get();
        goal = ads && ads->CanShowReward() ? Goal::FreeDiamonds : Goal::None;
        if (goal == Goal::None) ChooseGoal();
        if (std::exchange(guideLed, false)) goal = Goal::Leave;
    }
    if (goal == Goal::FreeDiamonds) {
        if (adWaitFrames < 0) {
            diamondsBeforeAd = data.DiamondCount();
            if (!TapControl(ObjectOf(form.FreeDiamondButton()))) {
                if (++garageWaitFrames >= kMaxGarageWaitFrames) ChooseGoal();
                return Step::Waiting;
            }
            adWaitFrames = 0;
            return Step::Tapped;
        }
        // The diamonds fly to the counter after the ad; shop once they have landed.
        if (data.DiamondCount() == diamondsBeforeAd && ++adWaitFrames < kMaxAdWaitFrames) return Step::Waiting;
        ChooseGoal();
    }
    // A goal is met once the car drives or the wheel is fitted (an owned one is taken into use by its tap, a bought
    // one by the purchase); then the owned things are put to use before going back.
    if ((goal == Goal::Car && data.CurrentCarId() == goalId) ||
        (goal == Goal::Wheel && data.GetCarEquippedWheelId(data.CurrentCarId()) == goalId))
        ChooseGoal();
    if (garageTaps >= kMaxGarageTaps || garageWaitFrames >= kMaxGarageWaitFrames) goal = Goal::Leave;

    const game::FunctionButtons* bar = form.FunctionButtons();
    const platform::GameObject* target = nullptr;
    switch (goal) {
        case Goal::Car: {
            auto* cars = form.ItemListOf<game::CarList>();
            if (!cars) break;
            if (!form.CarPageTab()->IsTabActive()) {
                target = ObjectOf(form.CarPageTab()->Button());
            } else if (!cars->SelectedCarValue() || cars->SelectedCarValue()->Id != goalId) {
                game::CarButton* b = cars->ButtonOf(goalId);
                target = b ? b->ClickGameObject() : nullptr;
            } else if (bar && bar->IsPurchaseShown()) {
                target = ObjectOf(bar->PurchaseButton());
            }
            break;
        }
        case Goal::Wheel: {
            auto* wheels = form.ItemListOf<game::WheelList>();
            if (!wheels) break;
            if (!form.WheelPageTab()->IsTabActive()) {
                target = ObjectOf(form.WheelPageTab()->Button());
            } else if (!wheels->SelectedWheelValue() || wheels->SelectedWheelValue()->Id != goalId) {
                game::WheelButton* b = wheels->ButtonOf(goalId);
                target = b ? b->ClickGameObject() : nullptr;
            } else if (bar && bar->IsPurchaseShown()) {
                target = ObjectOf(bar->PurchaseButton());
            }
            break;
        }
        case Goal::None:
        case Goal::FreeDiamonds:
        case Goal::Leave:
            break;
    }
    if (!target) {
        if (goal != Goal::Leave) {
            // Nothing to tap towards the goal yet (a list still filling): wait, for a while.
            ++garageWaitFrames;
            return Step::Waiting;
        }
        target = bar ? ObjectOf(bar->BackButton()) : nullptr;
    }
    if (!TapControl(target)) {
        ++garageWaitFrames;  // still under the black mask, or a button sliding
        return Step::Waiting;
    }
    ++garageTaps;
    return Step::Tapped;
}

}  // namespace app
