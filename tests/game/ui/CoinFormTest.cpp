/*
 * Checks that a reward is paid when its flying icons land, not when the flight is started, and
 * that the completion callback runs once after payment. The fixture creates player data and a
 * coroutine system, opens the form and notes the starting counts. Tests start a burst, run a
 * number of frames derived from the flight time, and compare the stored counts, the icons in
 * flight and the shown text. Further cases cover empty rewards, overlapping flights, a closed form
 * and the settings button.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/core/systems/CoroutineSystem.h"
#include "game/data/GameDataSystem.h"
#include "game/data/tables/CarTable.h"
#include "game/data/tables/LevelTable.h"
#include "game/data/tables/TableCodec.h"
#include "game/ui/UIFormFixture.h"
#include "game/ui/forms/CoinForm.h"
#include "game/ui/forms/SettingForm.h"
#include "platform/engine/Transform.h"
#include "platform/ui/graphics/Text.h"
#include "support/GameSession.h"

using namespace game;

namespace {

// Ten icons leave 0.05 s apart, so the last starts after nine gaps and flies for 0.7 s. At 60 fps
// 1.15 s are 69 frames.
constexpr int kFlightFrames = 69;  // 0.05 s x 9 + 0.7 s = 1.15 s

// The counters with a real routine host, so reward icons really fly.
class CoinFormTest : public test::UIFormFixture {
protected:
    void SetUp() override {
        UIFormFixture::SetUp();
        gameData = CreatePlayerData(3);
        routines = SystemBase::Create<CoroutineSystem>();
        // Gives the new systems a frame before the form that uses them is opened.
        Frames(1);
        form = Open<CoinForm>();
        ASSERT_NE(form, nullptr);
        // Expectations are written relative to these starting counts, so they do not depend on
        // what the player data begins with.
        coins = gameData->CoinCount();
        diamonds = gameData->DiamondCount();
    }
    void TearDown() override {
        routines.reset();
        gameData.reset();
        UIFormFixture::TearDown();
    }

    platform::Vector3 BurstPoint() const { return {540, 900, 0}; }

    std::shared_ptr<GameDataSystem> gameData;
    std::shared_ptr<CoroutineSystem> routines;
    CoinForm* form = nullptr;
    int coins = 0;
    int diamonds = 0;
};

TEST_F(CoinFormTest, CoinsAreCreditedOnlyWhenTheirIconsLand) {
    int completions = 0;
    form->BurstCoinAndDiamondAnimation(50, 0, BurstPoint(), [&] {
        ++completions;
        EXPECT_EQ(gameData->CoinCount(), coins + 50) << "paid before the caller hears of it";
    });
    EXPECT_EQ(form->CoinAnimator()->ItemsInFlight(), 1) << "the first icon leaves at once";
    Frames(30);
    // The tenth icon leaves at 0.45 s, frame 27, and the first lands at 0.7 s, frame 42, so at
    // frame 30 all ten are in the air.
    EXPECT_EQ(form->CoinAnimator()->ItemsInFlight(), 10);
    EXPECT_EQ(gameData->CoinCount(), coins);
    EXPECT_EQ(completions, 0);
    // 30 + 37 = 67 frames, two short of the landing.
    Frames(kFlightFrames - 32);
    EXPECT_EQ(gameData->CoinCount(), coins) << "still in the air";
    // Frame 71, just past the landing, with a little room for rounding.
    Frames(4);
    EXPECT_EQ(gameData->CoinCount(), coins + 50);
    EXPECT_EQ(gameData->DiamondCount(), diamonds);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(form->CoinAnimator()->ItemsInFlight(), 0);
    Frames(2);
    EXPECT_EQ(form->CoinCountText()->GetText(), std::to_string(coins + 50)) << "the counter shows the new count";
    // Two more seconds would reveal a second payment or a repeated callback.
    Frames(120);
    EXPECT_EQ(gameData->CoinCount(), coins + 50) << "credited once";
    EXPECT_EQ(completions, 1);
}

TEST_F(CoinFormTest, CoinsAndDiamondsCompleteOnceAfterBothLand) {
    int completions = 0;
    form->BurstCoinAndDiamondAnimation(20, 7, BurstPoint(), [&] {
        ++completions;
        EXPECT_EQ(gameData->CoinCount(), coins + 20);
        EXPECT_EQ(gameData->DiamondCount(), diamonds + 7);
    });
    Frames(kFlightFrames + 3);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(form->DiamondCountText()->GetText(), std::to_string(diamonds + 7));
}

TEST_F(CoinFormTest, NothingToPayCompletesAtOnce) {
    int completions = 0;
    form->BurstCoinAndDiamondAnimation(0, 0, BurstPoint(), [&] { ++completions; });
    // No frame has run, so the callback was made inside the call itself.
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(form->CoinAnimator()->ItemsInFlight(), 0);
    EXPECT_EQ(gameData->CoinCount(), coins);
}

TEST_F(CoinFormTest, ASecondFlightKeepsTheFirstOnesCreditAndCompletion) {
    std::vector<int> completed;
    form->BurstCoinAndDiamondAnimation(50, 5, BurstPoint(), [&] { completed.push_back(1); });
    Frames(30);
    form->BurstCoinAndDiamondAnimation(30, 0, BurstPoint(), [&] { completed.push_back(2); });
    // The first coins land at once; the first diamonds keep flying.
    EXPECT_EQ(gameData->CoinCount(), coins + 50);
    // The first burst's callback waits for both currencies, so it must not run while its diamonds
    // are still flying.
    EXPECT_EQ(gameData->DiamondCount(), diamonds);
    EXPECT_TRUE(completed.empty());
    // This brings the first burst to frame 72, past its 69, while the second is at frame 42.
    Frames(kFlightFrames - 30 + 3);
    EXPECT_EQ(gameData->DiamondCount(), diamonds + 5);
    EXPECT_EQ(completed, std::vector<int>{1});
    EXPECT_EQ(gameData->CoinCount(), coins + 50) << "the second flight is still in the air";
    // Now the second burst is at frame 72 as well.
    Frames(30);
    EXPECT_EQ(gameData->CoinCount(), coins + 80);
    EXPECT_EQ(completed, (std::vector<int>{1, 2}));
}

TEST_F(CoinFormTest, FlightsGoOnWhileTheFormIsClosedAndTheNextOpenShowsTheCounts) {
    int completions = 0;
    form->BurstCoinAndDiamondAnimation(40, 0, BurstPoint(), [&] { ++completions; });
    UIUtility::CloseForm(CoinForm::UniqueId());
    Frames(kFlightFrames + 3);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(gameData->CoinCount(), coins + 40);
    // The stored count has already risen; the text catches up when the form is opened again.
    EXPECT_EQ(form->CoinCountText()->GetText(), std::to_string(coins)) << "a closed form shows nothing new";
    form = Open<CoinForm>();
    EXPECT_EQ(form->CoinCountText()->GetText(), std::to_string(coins + 40));
}

TEST_F(CoinFormTest, SettingsButtonOpensTheSettingsOnce) {
    Frames(1);
    // A real tap works here because nothing covers the button yet. The later click is invoked
    // directly, since the settings window is then in the way.
    ASSERT_TRUE(test_support::TapButton(form->SettingButton()));
    Frames(10);
    EXPECT_TRUE(UIUtility::IsFormOpened(SettingForm::UniqueId()));
    // The settings window covers the counters; a second click while it is open does nothing.
    form->SettingButton()->OnClick().Invoke();
    Frames(1);
    EXPECT_TRUE(UIUtility::IsFormOpened(SettingForm::UniqueId()));
}

}  // namespace
