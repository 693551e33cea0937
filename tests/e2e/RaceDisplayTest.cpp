/*
 * Boots a level 3 save, taps the touch pad and follows the race display through the count-down
 * into the race. FindPadPoint picks where the finger lands, and Expected works out from a car's
 * progress where the bar should place its marker. The steps depend on each other: the race form is
 * fetched only once the count-down is open, and the pointer kept then serves the rest of the test.
 * Bar and progress system are then read with no frame between them, so both describe the same
 * moment.
 */
#include <gtest/gtest.h>

#include "game/car/CarEntity.h"
#include "game/race/CarsRaceProgressSystem.h"
#include "game/race/RaceCarSystem.h"
#include "game/race/start/RaceStartHandleSystem.h"
#include "game/ui/UIUtility.h"
#include "game/ui/forms/ControlForm.h"
#include "game/ui/forms/CountDownForm.h"
#include "game/ui/forms/RaceForm.h"
#include "game/ui/widgets/racedisplay/RaceProgressBar.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/events/UIRaycaster.h"
#include "support/GameSession.h"

using namespace game;
using test_support::GameSession;

namespace {

constexpr int kLoadFrames = 3600;

// A point of the screen where a finger lands on the touch pad, with nothing above it.
bool FindPadPoint(platform::Vector2& point) {
    // Without an open control form there is no pad to look for, and point stays untouched.
    auto* pad = UIUtility::GetForm<ControlForm>(ControlForm::UniqueId());
    if (!pad) return false;
    // The grid covers y from 200 to 1800 and x from 100 to 900. A point counts only if the
    // raycast's hit is the pad itself, so spots where another element takes the touch are passed
    // over.
    for (float y = 200; y < 1900; y += 100)
        for (float x = 100; x < 1080; x += 200)
            if (platform::UIRaycaster::Raycast({x, y}).gameObject.Get() == pad->TouchPadGameObject()) {
                point = {x, y};
                return true;
            }
    return false;
}

// Where the bar puts a marker for a car's progress.
platform::Vector2 Expected(const RaceDisplay::RaceProgressBar& bar, float inRace, float inFinish) {
    auto at = [&bar](const char* name) {
        return bar.transform()->Find(name)->gameObject()->GetComponent<platform::RectTransform>()->AnchoredPosition();
    };
    // Any progress on the finish road moves the marker to the bar's second stretch. With inRace
    // 0.5 and inFinish 0 it stands halfway from StartPoint to FinishLinePoint; with inFinish 0.25
    // it stands a quarter of the way from FinishLinePoint to EndPoint, whatever inRace says.
    const bool finishRoad = inFinish > 0.0f;
    const platform::Vector2 a = at(finishRoad ? "FinishLinePoint" : "StartPoint");
    const platform::Vector2 b = at(finishRoad ? "EndPoint" : "FinishLinePoint");
    const float t = std::clamp(finishRoad ? inFinish : inRace, 0.0f, 1.0f);
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

TEST(RaceDisplayTest, AFirstTouchCountsDownAndTheBarFollowsEveryCarsProgress) {
    auto dir = test_support::FreshDataDir("race-display");
    PersistenceData save;
    save.level = 3;
    // An hour before kEpoch counts as collected. A due daily reward would open its own form and
    // hold back the start this test waits for.
    save.lastVipRewardCollectUnixTime = test_support::kEpoch - 3600;
    test_support::WriteSave(dir, save);
    GameSession session(dir);
    auto ready = [] { return RaceStartHandleSystem::Get() != nullptr; };
    ASSERT_TRUE(test_support::RunUntil(session.Host(), ready, kLoadFrames));
    EXPECT_FALSE(UIUtility::IsFormOpened(RaceForm::UniqueId())) << "the display waits for the start";

    platform::Vector2 finger;
    ASSERT_TRUE(FindPadPoint(finger)) << "the touch pad is covered everywhere";
    // No frame runs between press and release, so this is a tap at one point and not a drag.
    platform::EventSystem::InjectPointerDown(0, finger);
    platform::EventSystem::InjectPointerUp(0, finger);
    auto countingDown = [] { return UIUtility::IsFormOpened(CountDownForm::UniqueId()); };
    ASSERT_TRUE(test_support::RunUntil(session.Host(), countingDown, 600));
    auto* raceForm = UIUtility::GetForm<RaceForm>(RaceForm::UniqueId());
    ASSERT_NE(raceForm, nullptr) << "the display opens before the count-down";
    EXPECT_EQ(raceForm->LevelText()->GetText(), "LEVEL 3");
    auto countedDown = [] { return !UIUtility::IsFormOpened(CountDownForm::UniqueId()); };
    ASSERT_TRUE(test_support::RunUntil(session.Host(), countedDown, 600));
    EXPECT_TRUE(raceForm->RestartButton()->gameObject()->ActiveSelf()) << "from level 3 on";
    EXPECT_FALSE(raceForm->SwipeHint()->gameObject()->ActiveSelf());

    auto* bar = raceForm->GetComponentInChildren<RaceDisplay::RaceProgressBar>();
    ASSERT_NE(bar, nullptr);
    const std::size_t aiCount = RaceCarSystem::Get()->AllAiCars().size();
    ASSERT_GT(aiCount, 0u);
    // The bar can hold more markers than there are opponents. With one opponent, marker 0 shows
    // and those from index 1 on must be hidden.
    for (std::size_t i = 0; i < bar->AiIndicatorTransforms().size(); ++i)
        EXPECT_EQ(bar->AiIndicatorTransforms()[i]->gameObject()->ActiveSelf(), i < aiCount) << i;

    session.Host().RunFrames(300);
    const CarsRaceProgressSystem* progress = CarsRaceProgressSystem::Get();
    ASSERT_NE(progress, nullptr);
    float inRace = 0.0f, inFinish = 0.0f;
    progress->GetPlayerProgress(inRace, inFinish);
    EXPECT_GT(inRace, 0.0f) << "the car has driven";
    const platform::Vector2 player = bar->PlayerIndicatorTransform()->AnchoredPosition();
    EXPECT_NEAR(player.x, Expected(*bar, inRace, inFinish).x, 1.0f);
    std::vector<float> aiInRace, aiInFinish;
    // Both lists are read by the same index as the bar's markers, so entry i has to mean the same
    // opponent in each.
    progress->GetAiProgress(aiInRace, aiInFinish);
    for (std::size_t i = 0; i < aiCount; ++i)
        EXPECT_NEAR(bar->AiIndicatorTransforms()[i]->AnchoredPosition().x, Expected(*bar, aiInRace[i], aiInFinish[i]).x,
                    1.0f)
            << i;
    EXPECT_EQ(platform::UnobservedErrorCount(), 0);
}

}  // namespace
