// The lessons of the first levels played through by the autoplay finger in the real game: level 1's three stops,
// level 2's meter and its one pause, the first-purchase guide into the garage, and what the mends keep from going
// wrong.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/autoplay/AutoplayFinger.h"
#include "game/car/input/CarInputBase.h"
#include "game/data/GameDataSystem.h"
#include "game/data/settings/SettingUtility.h"
#include "game/data/settings/TutorialSetting.h"
#include "game/race/start/RaceStartHandleSystem.h"
#include "game/ui/UIUtility.h"
#include "game/ui/forms/BlackForm.h"
#include "game/ui/forms/RaceReadyForm.h"
#include "game/ui/garage/GarageForm.h"
#include "game/ui/ready/GarageEntranceButton.h"
#include "game/ui/tutorial/ControlHintForm.h"
#include "game/ui/tutorial/FirstLevelHintSystem.h"
#include "game/ui/tutorial/GuideForm.h"
#include "game/ui/tutorial/PurchaseNewCarOrNewPartGuideSystem.h"
#include "game/ui/tutorial/SecondLevelHintSystem.h"
#include "game/ui/tutorial/TutorialRace.h"
#include "game/ui/tutorial/WheelScaleToSpeedHintForm.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/tasks/UnobservedErrors.h"
#include "platform/ui/Button.h"
#include "support/GameSession.h"

using namespace game;

namespace {

bool Open(int formType) {
    return UIUtility::IsFormOpened(formType);
}

bool Shown(const platform::GameObject* root) {
    return root && root->ActiveSelf();
}

float WheelScale() {
    const CarInputBase* input = TutorialRace::PlayerInput();
    return input ? input->WheelScaleNormalized() : -1.0f;
}

float RaceProgress() {
    float inRace = -1.0f, inFinishRoad = -1.0f;
    TutorialRace::PlayerProgress(inRace, inFinishRoad);
    return inRace;
}

// One stop of the game: what the hint asked, and the wheels when it began and when it ended.
struct Stop {
    int level = 0;
    std::string asked;
    float scaleAtStart = 0.0f;
    float scaleAtEnd = 0.0f;
    float progress = 0.0f;
    bool aiAhead = false;
};

// Watches a run frame by frame, as a tester at the player's shoulder would.
struct Watcher {
    std::vector<Stop> stops;
    std::vector<std::string> faults;
    bool paused = false;
    int lastLevel = 0;
    bool meterSeen = false;         // level 2's meter opened within its stretch
    bool aiAheadInStretch = false;  // level 2: a computer car ahead of the player within the stretch, before any stop
    bool guideShownAt6 = false;     // the guide's hand pointed at the garage entrance
    bool garageAfterGuide = false;
    bool backFromGarage = false;

    void Fault(const std::string& what) { faults.push_back("level " + std::to_string(lastLevel) + ": " + what); }

    void Frame() {
        const GameDataSystem* data = GameDataSystem::Get();
        if (!data) return;
        const int level = data->Level();
        const float scale = platform::Time::TimeScale();
        if (level != lastLevel) {
            // A new level: nothing of the last one's lessons is left on screen.
            if (lastLevel >= 1 && Open(ControlHintForm::UniqueId()) && level != 2) Fault("ControlHintForm left open");
            if (lastLevel >= 2 && Open(WheelScaleToSpeedHintForm::UniqueId())) Fault("the meter left open");
            if (Open(GuideForm::UniqueId())) Fault("GuideForm left open");
            lastLevel = level;
        }
        const ControlHintForm* hint = Open(ControlHintForm::UniqueId())
                                          ? UIUtility::GetForm<ControlHintForm>(ControlHintForm::UniqueId())
                                          : nullptr;
        const float p = RaceProgress();
        const auto* range = &Utility::SettingUtility::TutorialSetting()->WheelScaleToSpeedHintShowProgressInLevel();
        if (level == 2 && Open(WheelScaleToSpeedHintForm::UniqueId()) && p >= range->min) meterSeen = true;
        if (level == 2 && !paused && (stops.empty() || stops.back().level != 2) && p >= range->min && p <= range->max &&
            TutorialRace::MaxAiProgressInRace() > p)
            aiAheadInStretch = true;
        if (scale == 0.0f && !paused) {
            paused = true;
            Stop stop{level, "none", WheelScale(), 0.0f, p, aiAheadInStretch};
            if (hint && Shown(hint->SwipeUpRootGameObject())) stop.asked = "up";
            if (hint && Shown(hint->SwipeDownRootGameObject())) stop.asked = "down";
            if (hint && Shown(hint->QuicklySwipeUpRootGameObject())) stop.asked = "jump";
            stops.push_back(stop);
            if (!FirstLevelHintSystem::Get() && !SecondLevelHintSystem::Get()) Fault("stopped without a hint system");
        } else if (scale == 1.0f && paused) {
            paused = false;
            stops.back().scaleAtEnd = WheelScale();
        } else if (scale != 0.0f && scale != 1.0f) {
            Fault("time scale " + std::to_string(scale));
        }
        if (level == 6) {
            const GuideForm* guide =
                Open(GuideForm::UniqueId()) ? UIUtility::GetForm<GuideForm>(GuideForm::UniqueId()) : nullptr;
            const RaceReadyForm* ready = Open(RaceReadyForm::UniqueId())
                                             ? UIUtility::GetForm<RaceReadyForm>(RaceReadyForm::UniqueId())
                                             : nullptr;
            if (guide && ready && guide->LiftedControl() && ready->GetGarageEntranceButton() &&
                guide->LiftedControl()->gameObject() == ready->GetGarageEntranceButton()->Button()->gameObject())
                guideShownAt6 = true;
            if (guideShownAt6 && Open(GarageForm::UniqueId())) garageAfterGuide = true;
            if (garageAfterGuide && !Open(GarageForm::UniqueId()) && RaceStartHandleSystem::Get())
                backFromGarage = true;
        }
    }
};

TEST(TutorialTest, AFreshRunStopsForEachLevelOneHintShowsTheMeterAndGuidesIntoTheGarage) {
    const auto dir = test_support::FreshDataDir("tutorial-fresh");
    test_support::GameSession session(dir, 5);
    app::AutoplayFinger finger(5);
    Watcher watcher;
    auto tenLevelsDone = [&] {
        finger.Update();
        watcher.Frame();
        const GameDataSystem* data = GameDataSystem::Get();
        return data && data->Level() > 10;
    };
    ASSERT_TRUE(test_support::RunUntil(session.Host(), tenLevelsDone, 60 * 60 * 20));
    EXPECT_EQ(platform::UnobservedErrorCount(), 0);
    for (const std::string& f : watcher.faults)
        ADD_FAILURE() << f;

    std::vector<Stop> first, second;
    for (const Stop& s : watcher.stops)
        if (s.level <= 2) (s.level == 1 ? first : second).push_back(s);
    ASSERT_EQ(first.size(), 3u) << "level 1 stops for the swipe up, the swipe down and the jump";
    EXPECT_EQ(first[0].asked, "up");
    EXPECT_GT(first[0].scaleAtEnd, 0.5f) << "released by the finger's swipe up";
    EXPECT_LE(first[0].scaleAtStart, 0.5f);
    EXPECT_EQ(first[1].asked, "down");
    EXPECT_LT(first[1].scaleAtEnd, 0.5f) << "released by the finger's swipe down";
    EXPECT_GE(first[1].scaleAtStart, 0.5f);
    EXPECT_EQ(first[2].asked, "jump");
    EXPECT_GT(first[2].scaleAtEnd, first[2].scaleAtStart) << "released by a quick swipe up";

    EXPECT_TRUE(watcher.meterSeen);
    ASSERT_LE(second.size(), 1u) << "level 2 stops once at most";
    std::printf("level 2: %zu stop(s), a computer car ahead in the stretch: %s\n", second.size(),
                watcher.aiAheadInStretch ? "yes" : "no");
    EXPECT_EQ(second.size(), watcher.aiAheadInStretch ? 1u : 0u) << "the stop comes when a computer car is ahead";
    if (!second.empty()) {
        EXPECT_EQ(second[0].asked, "down");
        EXPECT_LT(second[0].scaleAtEnd,
                  Utility::SettingUtility::TutorialSetting()->SecondLevelSwipeDownHintMaxWheelNormalizeSize());
    }
    for (const Stop& s : watcher.stops)
        EXPECT_LE(s.level, 2) << "only the first two levels stop the game";

    EXPECT_TRUE(watcher.guideShownAt6) << "the guide points at the garage entrance on the garage's entry level";
    EXPECT_TRUE(watcher.garageAfterGuide) << "and the tap leads into the garage";
    EXPECT_TRUE(watcher.backFromGarage) << "and back to the race";
    EXPECT_EQ(platform::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(Open(ControlHintForm::UniqueId()));
    EXPECT_FALSE(Open(WheelScaleToSpeedHintForm::UniqueId()));
    EXPECT_FALSE(Open(GuideForm::UniqueId()));
}

}  // namespace
