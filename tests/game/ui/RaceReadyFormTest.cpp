// The race-ready screen in the real game: upgrades bought with coins or for a rewarded ad, the loop progress and
// the garage entrance, tapped as a player taps them.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

#include "game/car/CarEntity.h"
#include "game/car/driving/CarEngine.h"
#include "game/car/driving/CarSpeedUpdater.h"
#include "game/data/settings/CarSetting.h"
#include "game/data/settings/SettingUtility.h"
#include "game/race/RaceFlowSession.h"
#include "game/services/ads/AdvertisementSystem.h"
#include "game/services/analytics/ReportEventName.h"
#include "game/ui/UIUtility.h"
#include "game/ui/forms/RaceReadyForm.h"
#include "game/ui/ready/GarageEntranceButton.h"
#include "game/ui/ready/NormalProgressBarPoint.h"
#include "game/ui/ready/PlayerPropertyUpgradeButton.h"
#include "game/ui/ready/RaceProgressBar.h"
#include "game/ui/widgets/MoveInAndOutPanel.h"
#include "platform/engine/GameObject.h"
#include "platform/tasks/UnobservedErrors.h"
#include "platform/ui/graphics/Text.h"

using namespace game;
using namespace race_flow_test;

namespace {

// Gives null while the form is not open, so a polled condition can call it from the first frame
// on. Callers that dereference the result unchecked must first have waited for ReadyScreenSettled.
RaceReadyForm* ReadyForm() {
    return UIUtility::IsFormOpened(RaceReadyForm::UniqueId())
               ? UIUtility::GetForm<RaceReadyForm>(RaceReadyForm::UniqueId())
               : nullptr;
}

// The screen is up and its panels have slid in.
bool ReadyScreenSettled() {
    RaceReadyForm* form = ReadyForm();
    if (!form || !LevelReady()) return false;
    // A null panel counts as settled, and so does an empty list, for which none_of is true.
    return std::none_of(form->MovementPanels().begin(), form->MovementPanels().end(),
                        [](const MoveInAndOutPanel* p) { return p && p->IsMoving(); });
}

// Searches the open form's buttons and gives the first of that type, or null when none matches.
// The form itself is not checked, so it must be open.
PlayerPropertyUpgradeButton* UpgradeButton(PlayerPropertyType type) {
    for (PlayerPropertyUpgradeButton* b : ReadyForm()->UpgradeButtons())
        if (b->PropertyType() == type) return b;
    return nullptr;
}

int AdViewCount() {
    const auto& buttons = ReadyForm()->UpgradeButtons();
    return static_cast<int>(std::count_if(buttons.begin(), buttons.end(), [](auto* b) { return b->IsAdView(); }));
}

PersistenceData SaveWithCoins(int level, int coins) {
    PersistenceData save = SaveAtLevel(level);
    save.coin = coins;
    return save;
}

// The zero defaults are what StartAndRead hands back when it finds no driving components.
struct Driving {
    float maxTorque = 0;
    float maxSpeed = 0;
};

// Races the level and reads what the player's car was given at the start.
Driving StartAndRead(RaceFlowSession& race) {
    TouchPad();
    // An EXPECT, since gtest's ASSERT macros need a function that returns void. A race that does
    // not start is recorded as a failure, and the reading below still goes on.
    EXPECT_TRUE(race.RunUntil(Racing, 600));
    race.Frames(5);
    CarEntity* car = PlayerCar();
    auto* engine = dynamic_cast<CarEngine*>(car->GetComponent(CarEngine::UniqueId()));
    auto* speed = dynamic_cast<CarSpeedUpdater*>(car->GetComponent(CarSpeedUpdater::UniqueId()));
    // The casts also give null for a component of another class. ADD_FAILURE fails the test
    // without leaving the function, so the early return is what keeps the null pointers from being
    // used.
    if (!engine || !speed) {
        ADD_FAILURE() << "no driving components";
        return {};
    }
    return {engine->MAXScaleWheelMaxTorqueForce(), speed->MAXScaleWheelMaxSpeed()};
}

TEST(RaceReadyFormTest, AnEngineUpgradeForCoinsRaisesTheLevelAndTheRacesTorqueAndTopSpeed) {
    Driving before;
    {
        // The run without an upgrade is the baseline, from the same level and coins as the second
        // run, so the upgrade is the one difference between them. The inner block ends this
        // session before the next one is built, while the readings outlive it.
        RaceFlowSession plain("ready-upgrade-plain", SaveWithCoins(3, 1000));
        ASSERT_TRUE(plain.RunUntil(ReadyScreenSettled));
        before = StartAndRead(plain);
    }
    RaceFlowSession race("ready-upgrade-engine", SaveWithCoins(3, 1000));
    ASSERT_TRUE(race.RunUntil(ReadyScreenSettled));
    PlayerPropertyUpgradeButton* engine = UpgradeButton(PlayerPropertyType::Engine);
    ASSERT_NE(engine, nullptr);
    EXPECT_EQ(engine->CurrentPrice(), 150);
    EXPECT_EQ(engine->LevelText()->GetText(), "LEVEL 1");
    ASSERT_TRUE(test_support::TapButton(engine->Button()));
    // The purchase is read from the data and the button only after two frames have followed the
    // tap.
    race.Frames(2);

    // One step bought: the level goes from 1 to 2, the coins from 1000 to 1000 - 150 = 850, and
    // the button moves on to the next price, 220.
    EXPECT_EQ(race.Data().EngineLevel(), 2);
    EXPECT_EQ(race.Data().EngineUpgradeCountInCurrentLevel(), 1);
    EXPECT_EQ(race.Data().CoinCount(), 850);
    EXPECT_EQ(engine->LevelText()->GetText(), "LEVEL 2");
    EXPECT_EQ(engine->CurrentPrice(), 220);
    // One part of the car comes with an engine upgrade: its first one.
    EXPECT_TRUE(race.Data().IsCarPartUnlocked(race.Data().CurrentCarId(), 1));

    const Setting::CarSetting* s = Utility::SettingUtility::PlayerCarSetting();
    const Driving after = StartAndRead(race);
    // One upgrade was bought, so the torque differs from the baseline by one step of the setting.
    // The tolerance takes up float rounding.
    EXPECT_NEAR(after.maxTorque - before.maxTorque, s->MAXScaleWheelTorqueForceIncreaseCoffForUpgradeCount(), 1e-3);
    // The top speed gains one step too but stops at the setting's maximum, so the smaller of the
    // two is expected. A baseline closer to the maximum than one step gains less than a step.
    EXPECT_NEAR(after.maxSpeed,
                std::min(before.maxSpeed + s->MAXScaleWheelMaxSpeedIncreaseCoffForLevelUpgradeCount(),
                         s->MAXScaleWheelMaxSpeedMaxValue()),
                1e-3);
    // An error in a task that nobody awaits fails no assertion by itself, so the count is checked
    // as well.
    EXPECT_EQ(platform::UnobservedErrorCount(), 0);
}

TEST(RaceReadyFormTest, TooFewCoinsBuyNothingAndABonusUpgradeUnlocksNoPart) {
    // 200 coins pay for one Bonus step of 150 and leave 50.
    RaceFlowSession race("ready-upgrade-coins", SaveWithCoins(3, 200));
    ASSERT_TRUE(race.RunUntil(ReadyScreenSettled));
    ASSERT_TRUE(test_support::TapButton(UpgradeButton(PlayerPropertyType::Bonus)->Button()));
    race.Frames(2);
    EXPECT_EQ(race.Data().BonusLevel(), 2);
    EXPECT_EQ(race.Data().CoinCount(), 50);
    // The optional has no value at all, which differs from an empty set: nothing has been recorded
    // for this car.
    EXPECT_FALSE(race.Data().GetCarUnlockedPartIds(race.Data().CurrentCarId()).has_value());

    // 50 coins left: the next step costs more on every button, so taps change nothing.
    for (auto type : {PlayerPropertyType::Engine, PlayerPropertyType::Boost, PlayerPropertyType::Bonus}) {
        PlayerPropertyUpgradeButton* b = UpgradeButton(type);
        if (b->IsAdView()) continue;  // the ad offer is another test's
        // The tap's result is left out of account here; what matters is that levels and coins
        // below stay as they were.
        test_support::TapButton(b->Button());
        race.Frames(2);
    }
    // Only the first Bonus tap has left a mark: Engine and Boost are still at 1 and the 50 coins
    // are untouched.
    EXPECT_EQ(race.Data().EngineLevel(), 1);
    EXPECT_EQ(race.Data().BoostLevel(), 1);
    EXPECT_EQ(race.Data().BonusLevel(), 2);
    EXPECT_EQ(race.Data().CoinCount(), 50);
}

TEST(RaceReadyFormTest, TheAdOfferTakesOneUnaffordableButtonOnlyWhileAnAdIsReady) {
    {
        // Every button affordable: no ad offer even with an ad ready.
        RaceFlowSession rich("ready-ad-rich", SaveWithCoins(3, 100000));
        // Waits for the ad as well as for the panels. Without that, a count of zero could simply
        // mean that no ad was ready yet.
        ASSERT_TRUE(rich.RunUntil([] { return ReadyScreenSettled() && AdvertisementSystem::Get()->CanShowReward(); }));
        rich.Frames(3);
        EXPECT_EQ(AdViewCount(), 0);
    }
    RaceFlowSession race("ready-ad-poor", SaveWithCoins(3, 0));
    ASSERT_TRUE(race.RunUntil([] { return ReadyScreenSettled() && AdvertisementSystem::Get()->CanShowReward(); }));
    race.Frames(3);
    // No button is affordable with 0 coins, yet just one may carry the offer. The ASSERT also
    // guarantees that the loop below finds a button, so offer is not null when it is used.
    ASSERT_EQ(AdViewCount(), 1);
    PlayerPropertyUpgradeButton* offer = nullptr;
    for (auto* b : ReadyForm()->UpgradeButtons())
        if (b->IsAdView()) offer = b;
    // Read through the offer's own type, because the test does not fix which property gets the
    // offer.
    const int levelBefore = race.Data().GetPlayerPropertyLevel(offer->PropertyType());
    ASSERT_TRUE(test_support::TapButton(offer->Button()));
    // The upgrade is checked only once the button has left its ad view, since the tap alone does
    // not finish the ad.
    ASSERT_TRUE(race.RunUntil([&] { return !offer->IsAdView(); }, 600));
    EXPECT_EQ(race.Data().GetPlayerPropertyLevel(offer->PropertyType()), levelBefore + 1);
    // The ad paid for the step, so the empty purse neither blocks it nor goes below zero.
    EXPECT_EQ(race.Data().CoinCount(), 0);
    const auto reports = Reported(ReportEventName::CloseRewardAd);
    // An ASSERT, because reports[0] is read next and must exist.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(Parameter(reports[0], "RwType"), "CarUpgradeRwAd");
    EXPECT_EQ(Parameter(reports[0], "TurntableRwAd_Times"), "0");
    EXPECT_EQ(platform::UnobservedErrorCount(), 0);
}

TEST(RaceReadyFormTest, TheLoopProgressAndTheGarageEntranceFollowTheLevel) {
    struct Case {
        int level;
        bool entranceShown;
        bool canEnter;
    };
    // Level 3 is the third of its loop; 2 is below the entrance's level; 3 to 5 below the garage's.
    for (const Case c : {Case{2, false, false}, Case{3, true, false}, Case{8, true, true}}) {
        SCOPED_TRACE(c.level);
        // The level in the name gives each case a session name of its own.
        RaceFlowSession race("ready-loop-" + std::to_string(c.level), SaveAtLevel(c.level));
        ASSERT_TRUE(race.RunUntil(ReadyScreenSettled));
        GarageEntranceButton* entrance = ReadyForm()->GetGarageEntranceButton();
        EXPECT_EQ(entrance->gameObject()->ActiveSelf(), c.entranceShown);
        // A hidden entrance, as at level 2, has none of its contents checked.
        if (c.entranceShown) {
            EXPECT_EQ(entrance->CanNotEnter(), !c.canEnter);
            // A locked entrance has no rotating light behind it.
            EXPECT_EQ(entrance->RotateLightGameObject()->ActiveSelf(), c.canEnter);
            // A locked entrance names the level that opens it: level 3 reads LEVEL 6 UNLOCK, while
            // level 8 is past it and reads NEW CAR UNLOCK.
            EXPECT_EQ(entrance->TitleText()->GetText(), c.canEnter ? "NEW CAR UNLOCK" : "LEVEL 6 UNLOCK");
            EXPECT_EQ(entrance->CurrentShowCarId(), 2);  // the row after the player's first car
        }
        if (c.level == 3) {
            // The bar is found by its place in the list. Should the order change, the cast gives
            // null and the ASSERT stops the test before it is used.
            StaticUIElement* bar = ReadyForm()->AllStaticElements()[1];
            auto* progress = dynamic_cast<RaceProgressBar*>(bar);
            ASSERT_NE(progress, nullptr);
            using S = NormalProgressBarPoint::PointStyle;
            std::vector<S> styles;
            for (auto* p : progress->NormalProgressBarPoints())
                styles.push_back(p->Style());
            // At the third level two points are finished, one is current and one is still to come.
            // Comparing whole vectors also fixes the number of points at four.
            EXPECT_EQ(styles, (std::vector<S>{S::Finish, S::Finish, S::Current, S::Incoming}));
        }
    }
}

TEST(RaceReadyFormTest, TheEntranceAdvertisesTheNextLockedCarRoundTheTable) {
    struct Case {
        std::set<int> owned;
        int current;
        int shown;  // 0: no car shown
    };
    // The search starts after the current car and skips owned ones. From 8 it wraps round, passes
    // the owned 1 and stops at 2; from 2 it passes the owned 3 and stops at 4; with all eight
    // owned it finds none.
    for (const Case& c : {Case{{1, 8}, 8, 2}, Case{{1, 2, 3}, 2, 4}, Case{{1, 2, 3, 4, 5, 6, 7, 8}, 3, 0}}) {
        SCOPED_TRACE(c.current);
        PersistenceData save = SaveAtLevel(8);
        save.unlockedCarIds = c.owned;
        save.currentCarId = c.current;
        RaceFlowSession race("ready-next-car-" + std::to_string(c.current), save);
        ASSERT_TRUE(race.RunUntil(ReadyScreenSettled));
        GarageEntranceButton* entrance = ReadyForm()->GetGarageEntranceButton();
        // With no car left to offer the whole block is hidden, and the car id is then not checked.
        EXPECT_EQ(entrance->NextUnlockCarInfoRootGameObject()->ActiveSelf(), c.shown != 0);
        if (c.shown) {
            EXPECT_EQ(entrance->CurrentShowCarId(), c.shown);
        }
    }
}

}  // namespace
