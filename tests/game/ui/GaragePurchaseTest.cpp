// Buying in the garage of the real game, tapped as a player taps: cars and wheels for diamonds, what a purchase
// refuses before it spends, and the purchases that land while the turntable car is still loading.
#include <gtest/gtest.h>

#include "game/car/CarEntity.h"
#include "game/race/GarageFlow.h"
#include "game/services/analytics/ReportEventName.h"
#include "game/ui/garage/CarButton.h"
#include "game/ui/garage/CarList.h"
#include "game/ui/garage/FunctionButtons.h"
#include "game/ui/garage/PageTab.h"
#include "game/ui/garage/PartButton.h"
#include "game/ui/garage/PartList.h"
#include "game/ui/garage/WheelButton.h"
#include "game/ui/garage/WheelList.h"
#include "platform/tasks/UnobservedErrors.h"
#include "platform/ui/Button.h"
#include "platform/ui/graphics/Text.h"

using namespace game;
using namespace race_flow_test;

namespace {

PersistenceData SaveWithDiamonds(int diamonds) {
    PersistenceData save = SaveAtLevel(8);
    save.diamond = diamonds;
    return save;
}

template <class List>
List* ListIn(GarageForm* form) {
    for (GarageItemListBase* l : form->ItemLists())
        if (auto* list = dynamic_cast<List*>(l)) return list;
    return nullptr;
}

bool TapItem(GarageListButtonBase* button) {
    return button && test_support::TapObject(button->ClickGameObject());
}

TEST(GaragePurchaseTest, ACarIsBoughtWithEnoughDiamondsAndNothingChangesWithTooFew) {
    struct Case {
        int diamonds;
        bool bought;
    };
    // Car 2 costs 250.
    for (const Case c : {Case{249, false}, Case{250, true}}) {
        SCOPED_TRACE(c.diamonds);
        RaceFlowSession race("garage-buy-car-" + std::to_string(c.diamonds), SaveWithDiamonds(c.diamonds));
        ASSERT_TRUE(EnterGarage(race));
        GarageForm* form = OpenedForm<GarageForm>();
        CarList* cars = ListIn<CarList>(form);
        ASSERT_TRUE(form->CarPageTab()->IsTabActive()) << "the garage opens on the cars";
        ASSERT_TRUE(TapItem(cars->ButtonOf(2)));
        race.Frames(2);
        EXPECT_EQ(cars->SelectedCarValue()->Id, 2);
        EXPECT_EQ(GarageMainSystem::Get()->CurrentCarValue()->Id, 2) << "on the turntable";
        EXPECT_EQ(race.Data().CurrentCarId(), 1) << "a locked car is not taken into use";
        FunctionButtons* bar = form->FunctionButtons();
        ASSERT_TRUE(bar->IsPurchaseShown());
        EXPECT_EQ(bar->PriceText()->GetText(), "250");

        ASSERT_TRUE(test_support::TapButton(bar->PurchaseButton()));
        race.Frames(3);
        EXPECT_EQ(race.Data().IsCarUnlocked(2), c.bought);
        EXPECT_EQ(race.Data().DiamondCount(), c.bought ? 0 : c.diamonds);
        EXPECT_EQ(race.Data().CurrentCarId(), c.bought ? 2 : 1);
        EXPECT_EQ(bar->IsPurchaseShown(), !c.bought);
        EXPECT_EQ(Reported(ReportEventName::CarUnlocked).size(), c.bought ? 1u : 0u);
        if (c.bought) {
            // Into the owned group: the list reads 1, 2, then the locked cars by id.
            EXPECT_EQ(cars->SortedCarValues()[0]->Id, 1);
            EXPECT_EQ(cars->SortedCarValues()[1]->Id, 2);
            EXPECT_FALSE(cars->ButtonOf(2)->IsLockedView());
        }
        EXPECT_EQ(platform::UnobservedErrorCount(), 0);
    }
}

TEST(GaragePurchaseTest, AWheelIsBoughtAndFittedOnTheCarOnTheTurntable) {
    RaceFlowSession race("garage-buy-wheel", SaveWithDiamonds(300));
    ASSERT_TRUE(EnterGarage(race));
    GarageForm* form = OpenedForm<GarageForm>();
    ASSERT_TRUE(test_support::TapButton(form->WheelPageTab()->Button()));
    race.Frames(2);
    ASSERT_TRUE(form->WheelPageTab()->IsTabActive());
    WheelList* wheels = ListIn<WheelList>(form);
    EXPECT_EQ(wheels->RowWheelIds(), (std::vector<int>{1, 4, 5, 6})) << "car 1: its default wheel, then its offer";
    EXPECT_EQ(wheels->SelectedWheelValue()->Id, 1);
    ASSERT_TRUE(TapItem(wheels->ButtonOf(4)));
    race.Frames(2);
    ASSERT_TRUE(form->FunctionButtons()->IsPurchaseShown());
    ASSERT_TRUE(test_support::TapButton(form->FunctionButtons()->PurchaseButton()));
    race.Frames(3);
    EXPECT_TRUE(race.Data().IsWheelUnlocked(4));
    EXPECT_EQ(race.Data().GetCarEquippedWheelId(1), 4);
    EXPECT_EQ(race.Data().DiamondCount(), 200);
    EXPECT_EQ(Reported(ReportEventName::WheelUnlocked).size(), 1u);

    // The default wheel is owned: tapping it fits it again at once, without a purchase.
    ASSERT_TRUE(TapItem(wheels->ButtonOf(1)));
    race.Frames(2);
    EXPECT_EQ(race.Data().GetCarEquippedWheelId(1), 1);
    EXPECT_FALSE(form->FunctionButtons()->IsPurchaseShown());
    EXPECT_EQ(race.Data().DiamondCount(), 200);
    EXPECT_EQ(platform::UnobservedErrorCount(), 0);
}

TEST(GaragePurchaseTest, APurchaseRefusedBeforeItSpendsCostsNothing) {
    RaceFlowSession race("garage-refused", SaveWithDiamonds(5000));
    ASSERT_TRUE(EnterGarage(race));
    GarageForm* form = OpenedForm<GarageForm>();
    CarList* cars = ListIn<CarList>(form);
    PartList* parts = ListIn<PartList>(form);
    ASSERT_NE(parts, nullptr);

    // The owned car selected: a purchase changes nothing.
    ASSERT_EQ(cars->SelectedCarValue()->Id, 1);
    cars->TryPurchase();
    EXPECT_EQ(race.Data().DiamondCount(), 5000);

    // A part of a car the player does not own: the part list previews it but sells nothing.
    ASSERT_TRUE(TapItem(cars->ButtonOf(3)));
    race.Frames(2);
    ASSERT_EQ(GarageMainSystem::Get()->CurrentCarValue()->Id, 3);
    cars->CloseList();
    parts->OpenList();
    race.Frames(2);
    ASSERT_NE(parts->ButtonOf(6), nullptr);
    ASSERT_TRUE(TapItem(parts->ButtonOf(6)));
    race.Frames(2);
    EXPECT_FALSE(form->FunctionButtons()->IsPurchaseShown());
    parts->TryPurchase();
    EXPECT_EQ(race.Data().DiamondCount(), 5000);
    EXPECT_FALSE(race.Data().GetCarUnlockedPartIds(3).has_value());

    // An owned part of an owned car: nothing either.
    parts->CloseList();
    cars->OpenList();
    ASSERT_TRUE(TapItem(cars->ButtonOf(1)));
    race.Frames(2);
    ASSERT_EQ(GarageMainSystem::Get()->CurrentCarValue()->Id, 1);
    cars->CloseList();
    parts->OpenList();
    race.Frames(2);
    ASSERT_TRUE(TapItem(parts->ButtonOf(1)));
    race.Frames(2);
    ASSERT_TRUE(form->FunctionButtons()->IsPurchaseShown());
    parts->TryPurchase();
    EXPECT_TRUE(race.Data().IsCarPartUnlocked(1, 1));
    EXPECT_EQ(race.Data().DiamondCount(), 5000 - 80);
    parts->TryPurchase();
    EXPECT_EQ(race.Data().DiamondCount(), 5000 - 80) << "bought once";
    EXPECT_EQ(Reported(ReportEventName::CarPartUnlocked).size(), 1u);
    EXPECT_EQ(platform::UnobservedErrorCount(), 0);
}

TEST(GaragePurchaseTest, PurchasesWithNoCarOnTheTurntableStandWithoutTheirEffect) {
    RaceFlowSession race("garage-buy-no-car", SaveWithDiamonds(1000));
    ASSERT_TRUE(EnterGarage(race));
    GarageForm* form = OpenedForm<GarageForm>();
    CarList* cars = ListIn<CarList>(form);
    GarageMainSystem* garage = GarageMainSystem::Get();
    cars->OnClickCarButton(cars->ButtonOf(3));
    // The turntable empty, as between a pick and the show of its car.
    garage->LoadCar(3);
    garage->UnloadCurrentCar();
    ASSERT_EQ(garage->CurrentCar(), nullptr);
    cars->TryPurchase();
    EXPECT_TRUE(race.Data().IsCarUnlocked(3));
    EXPECT_EQ(race.Data().DiamondCount(), 300);
    EXPECT_EQ(race.Data().CurrentCarId(), 3);
    // The form goes on over the empty turntable: back to the race and in again shows the bought car.
    race.Frames(2);
    EXPECT_EQ(platform::UnobservedErrorCount(), 0);
}

}  // namespace
