// The try car in the real game: which car is offered on which level, the car lent for one race and given back,
// and the way from "get it" into the garage with the car list on the lent car.
#include <gtest/gtest.h>

#include "app/autoplay/AutoplayFinger.h"
#include "game/car/CarEntity.h"
#include "game/race/GarageFlow.h"
#include "game/race/trycar/TryCarSystem.h"
#include "game/ui/forms/TryCarForm.h"
#include "game/ui/garage/CarList.h"
#include "game/ui/garage/FunctionButtons.h"
#include "platform/tasks/UnobservedErrors.h"
#include "platform/ui/Button.h"
#include "platform/ui/graphics/Text.h"

using namespace game;
using namespace race_flow_test;

namespace {

bool Asking(bool purchase) {
    auto* form = OpenedForm<TryCarForm>();
    if (!form || !form->CurrentParameter()) return false;
    return purchase ? dynamic_cast<const TryCarForm::AskPurchaseParameter*>(form->CurrentParameter()) != nullptr
                    : dynamic_cast<const TryCarForm::AskTryParameter*>(form->CurrentParameter()) != nullptr;
}

TEST(TryCarTest, TheOfferRuleTakesTheDearestAffordableLockedCarOnceOnTheFirstAndFourthLevelOfALoop) {
    RaceFlowSession race("try-car-rule", SaveAtLevel(3));
    ASSERT_TRUE(race.RunUntil(LevelReady));
    GameDataSystem& data = race.Data();
    struct Case {
        int level;
        int diamonds;
        int offeredCarId;  // 0: no offer
    };
    // Cars 7 and 8 are reward cars; 3 costs 700, 4 1300.
    for (const Case c : {Case{10, 1000, 0}, Case{11, 1000, 3}, Case{12, 1000, 0}, Case{13, 1000, 0}, Case{14, 1000, 3},
                         Case{15, 1000, 0}, Case{11, 1300, 4}, Case{11, 240, 0}}) {
        SCOPED_TRACE(std::to_string(c.level) + " with " + std::to_string(c.diamonds));
        data.JumpToRaceLevel(c.level);
        data.IncreaseDiamond(c.diamonds - data.DiamondCount());
        const Table::CarTable::Value* car = nullptr;
        EXPECT_EQ(TryCarSystem::CheckWillShowTryCarWindow(car), c.offeredCarId != 0);
        if (c.offeredCarId) {
            EXPECT_EQ(car->Id, c.offeredCarId);
        }
    }
    // Once offered, a car is never offered again, and no cheaper one takes its place.
    data.JumpToRaceLevel(11);
    data.IncreaseDiamond(1000 - data.DiamondCount());
    data.RecordTryCar(3);
    const Table::CarTable::Value* car = nullptr;
    EXPECT_FALSE(TryCarSystem::CheckWillShowTryCarWindow(car));
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->Id, 3);
}

TEST(TryCarTest, ALentCarRacesOnceAndGetItOpensTheGarageOnIt) {
    PersistenceData save = SaveAtLevel(11);
    save.diamond = 1000;
    RaceFlowSession race("try-car-flow", save);
    ASSERT_TRUE(race.RunUntil(ReadyScreenSettled));
    TouchPad();
    ASSERT_TRUE(race.RunUntil([] { return Asking(false); }, 300));
    race.Frames(1);
    TryCarForm* form = OpenedForm<TryCarForm>();
    EXPECT_EQ(form->TitleText()->GetText(), "TRY NEW CAR!");
    EXPECT_EQ(form->CurrentParameter()->carValue->Id, 3);
    EXPECT_TRUE(race.Data().IsCarTried(3)) << "recorded as soon as it is offered";
    ASSERT_TRUE(test_support::TapButton(form->TryButton()));
    ASSERT_TRUE(race.RunUntil(Racing, 600));
    EXPECT_EQ(PlayerCar()->CarId(), 3);
    ASSERT_NE(TryCarSystem::Get(), nullptr);
    EXPECT_EQ(race.Data().CurrentCarId(), 1) << "lent, not given";

    // The race to its end; the finger takes the result as a player would, up to the question.
    CrossFinishLine(PlayerCar());
    ASSERT_TRUE(race.RunUntil([] { return !ScorePlatforms().empty(); }, 60));
    RestOnPlatform(PlayerCar(), ScorePlatforms().back());
    app::AutoplayFinger finger;
    finger.SetSteering(false);
    ASSERT_TRUE(race.RunUntil(
        [&] {
            if (Asking(true)) return true;
            finger.Update();
            return false;
        },
        1800));
    form = OpenedForm<TryCarForm>();
    EXPECT_EQ(form->TitleText()->GetText(), "UNLOCK THIS CAR!");
    ASSERT_TRUE(test_support::TapButton(form->GetButton()));

    // The garage opens with the lent car selected on the turntable, ready to buy.
    ASSERT_TRUE(race.RunUntil(GarageReady));
    ASSERT_TRUE(race.RunUntil([] { return TryCarSystem::Get() == nullptr; }, 300));
    race.Frames(kMaskFrames);
    GarageForm* garage = OpenedForm<GarageForm>();
    CarList* cars = nullptr;
    for (GarageItemListBase* l : garage->ItemLists())
        if ((cars = dynamic_cast<CarList*>(l))) break;
    ASSERT_NE(cars, nullptr);
    // The list scrolls to the car in 1 s, then selects it.
    ASSERT_TRUE(race.RunUntil([&] { return cars->SelectedCarValue()->Id == 3; }, 120));
    EXPECT_EQ(GarageMainSystem::Get()->CurrentCarValue()->Id, 3);
    EXPECT_TRUE(garage->FunctionButtons()->IsPurchaseShown());

    // Back without buying: the next level races the player's own car, and the lent one is not offered again.
    ASSERT_TRUE(test_support::TapButton(garage->FunctionButtons()->BackButton()));
    ASSERT_TRUE(race.RunUntil(ReadyScreenSettled));
    EXPECT_EQ(race.Data().Level(), 12);
    EXPECT_EQ(PlayerCar()->CarId(), 1);
    EXPECT_EQ(race.Data().CurrentCarId(), 1);
    EXPECT_FALSE(race.Data().IsCarUnlocked(3));
    EXPECT_EQ(platform::UnobservedErrorCount(), 0);
}

TEST(TryCarTest, ADeclinedOfferRacesThePlayersOwnCar) {
    PersistenceData save = SaveAtLevel(14);
    save.diamond = 1000;
    RaceFlowSession race("try-car-declined", save);
    ASSERT_TRUE(race.RunUntil(ReadyScreenSettled));
    TouchPad();
    ASSERT_TRUE(race.RunUntil([] { return Asking(false); }, 300));
    ASSERT_TRUE(test_support::TapButton(OpenedForm<TryCarForm>()->CloseButton()));
    ASSERT_TRUE(race.RunUntil(Racing, 600));
    EXPECT_EQ(PlayerCar()->CarId(), 1);
    EXPECT_EQ(TryCarSystem::Get(), nullptr);
    EXPECT_TRUE(race.Data().IsCarTried(3));
    EXPECT_EQ(platform::UnobservedErrorCount(), 0);
}

}  // namespace
