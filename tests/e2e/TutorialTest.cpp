// The lessons of the first levels played through by the autoplay finger in the real game: level 1's three stops,
// level 2's meter and its one pause, the first-purchase guide into the garage, and what the mends keep from going
// wrong.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/autoplay/AutoplayFinger.h"
#include "app/autoplay/RaceLog.h"
#include "game/car/input/CarInputBase.h"
#include "game/core/systems/SystemBase.h"
#include "game/data/GameDataSystem.h"
#include "game/data/settings/GameSetting.h"
#include "game/data/settings/SettingUtility.h"
#include "game/data/settings/TutorialSetting.h"
#include "game/race/inrace/InRaceBaseSystem.h"
#include "game/race/start/RaceStartHandleSystem.h"
#include "game/ui/UIUtility.h"
#include "game/ui/forms/BlackForm.h"
#include "game/ui/forms/ControlForm.h"
#include "game/ui/forms/RaceReadyForm.h"
#include "game/ui/garage/GarageForm.h"
#include "game/ui/ready/GarageEntranceButton.h"
#include "game/ui/ready/PlayerPropertyUpgradeButton.h"
#include "game/ui/tutorial/ControlHintForm.h"
#include "game/ui/tutorial/FirstLevelHintSystem.h"
#include "game/ui/tutorial/GuideForm.h"
#include "game/ui/tutorial/PurchaseNewCarOrNewPartGuideSystem.h"
#include "game/ui/tutorial/SecondLevelHintSystem.h"
#include "game/ui/tutorial/TutorialRace.h"
#include "game/ui/tutorial/UpgradeEngineGuideSystem.h"
#include "game/ui/tutorial/WheelScaleToSpeedHintForm.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/tasks/UnobservedErrors.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "support/GameSession.h"

using namespace game;

namespace {

bool Open(int formType) {
    return UIUtility::IsFormOpened(formType);
}

// A null root counts as not shown, so callers can pass a lookup's result straight in.
bool Shown(const platform::GameObject* root) {
    return root && root->ActiveSelf();
}

// Returns -1 while the player has no car input, for example before a car exists.
float WheelScale() {
    const CarInputBase* input = TutorialRace::PlayerInput();
    return input ? input->WheelScaleNormalized() : -1.0f;
}

// PlayerProgress fills both values by reference, and the finish road's part is dropped. If it
// writes nothing, the -1 remains and lies before a stretch that begins at 0 or later.
float RaceProgress() {
    float inRace = -1.0f, inFinishRoad = -1.0f;
    TutorialRace::PlayerProgress(inRace, inFinishRoad);
    return inRace;
}

// One stop of the game: what the hint asked, and the wheels when it began and when it ended.
struct Stop {
    int level = 0;
    // One of "none", "up", "down" and "jump". "none" means that the game stood still with no swipe
    // picture shown.
    std::string asked;
    float scaleAtStart = 0.0f;
    float scaleAtEnd = 0.0f;
    float progress = 0.0f;
    bool aiAhead = false;
};

// Watches a run frame by frame, as a tester at the player's shoulder would.
struct Watcher {
    // The findings are collected while the run goes on and judged by the test afterwards, so one
    // odd frame does not cut the run short.
    std::vector<Stop> stops;
    std::vector<std::string> faults;
    // Holds the state of the previous frame, so that a stop lasting many frames is recorded once.
    bool paused = false;
    // 0 means no level has been seen yet, which keeps the leftover checks for the hint form and
    // the meter quiet on the first level.
    int lastLevel = 0;
    bool meterSeen = false;         // level 2's meter opened within its stretch
    bool aiAheadInStretch = false;  // level 2: a computer car ahead of the player within the stretch, before any stop
    bool guideShownAt6 = false;     // the guide's hand pointed at the garage entrance
    bool garageAfterGuide = false;
    bool backFromGarage = false;

    // The prefix is the level last recorded. During a level change that is still the one being
    // left, so a meter still open on going from 2 to 3 is reported under level 2.
    void Fault(const std::string& what) { faults.push_back("level " + std::to_string(lastLevel) + ": " + what); }

    // Call it once a frame, after the finger has acted. The order inside matters: the level change
    // comes first, then the look at the stretch, then the stop, which copies what the stretch
    // check found.
    void Frame() {
        const GameDataSystem* data = GameDataSystem::Get();
        // The data system does not exist in the first frames, and there is nothing to watch until
        // it does.
        if (!data) return;
        const int level = data->Level();
        const float scale = platform::Time::TimeScale();
        // The swipe hint form may be open on arrival at level 2, because that level's own hint
        // system opens it. On arrival at other levels it is a leftover.
        if (level != lastLevel) {
            // A new level: nothing of the last one's lessons is left on screen.
            if (lastLevel >= 1 && Open(ControlHintForm::UniqueId()) && level != 2) Fault("ControlHintForm left open");
            // Starts from level 2, so a meter opened on arriving there from level 1 is no fault.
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
        // This runs before the stop is recorded below. On the very frame the game stops, paused is
        // still false, so a computer car that is ahead just then still counts. After a level 2
        // stop the flag is left alone, since it has to explain that stop and not what came later.
        if (level == 2 && !paused && (stops.empty() || stops.back().level != 2) && p >= range->min && p <= range->max &&
            TutorialRace::MaxAiProgressInRace() > p)
            aiAheadInStretch = true;
        // The change from running to stopped. Later frames of the same stop fail the paused test
        // and add nothing.
        if (scale == 0.0f && !paused) {
            paused = true;
            // The fields are given in the order Stop declares them. The 0.0f is the wheel scale at
            // the end, filled in when time runs again.
            Stop stop{level, "none", WheelScale(), 0.0f, p, aiAheadInStretch};
            // If more than one picture were shown, the last match would win, with the jump before
            // the plain swipes.
            if (hint && Shown(hint->SwipeUpRootGameObject())) stop.asked = "up";
            if (hint && Shown(hint->SwipeDownRootGameObject())) stop.asked = "down";
            if (hint && Shown(hint->QuicklySwipeUpRootGameObject())) stop.asked = "jump";
            stops.push_back(stop);
            if (!FirstLevelHintSystem::Get() && !SecondLevelHintSystem::Get()) Fault("stopped without a hint system");
        } else if (scale == 1.0f && paused) {
            paused = false;
            // There is a stop to complete here, since paused is set only together with a new
            // entry. The wheels are read on the first running frame, after the swipe that released
            // the game.
            stops.back().scaleAtEnd = WheelScale();
        } else if (scale != 0.0f && scale != 1.0f) {
            // The lessons either stop time or let it run. A value between 0 and 1, or above 1, is
            // noted on each frame it lasts.
            Fault("time scale " + std::to_string(scale));
        }
        // The three flags build on one another: the hand at the entrance, then the garage open,
        // then the garage closed with a race ready to start. Once set they stay set, so a garage
        // visit without the guide does not count.
        if (level == 6) {
            const GuideForm* guide =
                Open(GuideForm::UniqueId()) ? UIUtility::GetForm<GuideForm>(GuideForm::UniqueId()) : nullptr;
            const RaceReadyForm* ready = Open(RaceReadyForm::UniqueId())
                                             ? UIUtility::GetForm<RaceReadyForm>(RaceReadyForm::UniqueId())
                                             : nullptr;
            // Compares the game objects themselves, so it holds only when the guide has lifted
            // this very button and not one that looks like it.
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
    // The finger acts first and the watcher looks next, within the same frame. The run ends when
    // the level passes 10, so ten levels have been finished.
    auto tenLevelsDone = [&] {
        finger.Update();
        watcher.Frame();
        const GameDataSystem* data = GameDataSystem::Get();
        return data && data->Level() > 10;
    };
    // The limit is 72,000 frames, twenty minutes of play at 60 frames a second.
    ASSERT_TRUE(test_support::RunUntil(session.Host(), tenLevelsDone, 60 * 60 * 20));
    EXPECT_EQ(platform::UnobservedErrorCount(), 0);
    for (const std::string& f : watcher.faults)
        ADD_FAILURE() << f;

    std::vector<Stop> first, second;
    // Sorts the stops of the first two levels. Those of later levels are left out here and caught
    // by the loop further down.
    for (const Stop& s : watcher.stops)
        if (s.level <= 2) (s.level == 1 ? first : second).push_back(s);
    ASSERT_EQ(first.size(), 3u) << "level 1 stops for the swipe up, the swipe down and the jump";
    EXPECT_EQ(first[0].asked, "up");
    // The middle of the wheel range separates the two swipes: the first stop goes from at most 0.5
    // to above it, and the second from at least 0.5 to below it.
    EXPECT_GT(first[0].scaleAtEnd, 0.5f) << "released by the finger's swipe up";
    EXPECT_LE(first[0].scaleAtStart, 0.5f);
    EXPECT_EQ(first[1].asked, "down");
    EXPECT_LT(first[1].scaleAtEnd, 0.5f) << "released by the finger's swipe down";
    EXPECT_GE(first[1].scaleAtStart, 0.5f);
    EXPECT_EQ(first[2].asked, "jump");
    // The jump has no fixed mark to pass. It is enough that the wheels ended larger than they
    // began.
    EXPECT_GT(first[2].scaleAtEnd, first[2].scaleAtStart) << "released by a quick swipe up";

    EXPECT_TRUE(watcher.meterSeen);
    ASSERT_LE(second.size(), 1u) << "level 2 stops once at most";
    std::printf("level 2: %zu stop(s), a computer car ahead in the stretch: %s\n", second.size(),
                watcher.aiAheadInStretch ? "yes" : "no");
    // Whether a computer car gets ahead depends on how the run goes, so both outcomes are accepted
    // as long as they agree: one stop with a car ahead, none without.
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
    // A hint that failed to restore time, or a form left behind, would still show after ten
    // levels.
    EXPECT_EQ(platform::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(Open(ControlHintForm::UniqueId()));
    EXPECT_FALSE(Open(WheelScaleToSpeedHintForm::UniqueId()));
    EXPECT_FALSE(Open(GuideForm::UniqueId()));
}

// The swipe pictures' hands are animated by their form asset on unscaled time: while the first hint holds the game
// at time scale 0 the hand still travels, and once the player's swipe puts the picture away it is back where the
// form stands it.
TEST(TutorialTest, TheFirstHintsHandTravelsWhileTheGameIsStoppedAndRestsWhenPutAway) {
    const auto dir = test_support::FreshDataDir("tutorial-hand");
    test_support::GameSession session(dir, 5);
    app::AutoplayFinger finger(5);
    const ControlHintForm* hint = nullptr;
    auto stoppedForTheSwipeUp = [&] {
        // The finger starts the race; then hands off, so nothing releases the stop.
        if (!InRaceBaseSystem::Get()) finger.Update();
        // Looked up again on each frame and kept outside the lambda, because the test goes on
        // using the form after the run has stopped.
        hint = Open(ControlHintForm::UniqueId()) ? UIUtility::GetForm<ControlHintForm>(ControlHintForm::UniqueId())
                                                 : nullptr;
        return platform::Time::TimeScale() == 0.0f && hint && Shown(hint->SwipeUpRootGameObject());
    };
    ASSERT_TRUE(test_support::RunUntil(session.Host(), stoppedForTheSwipeUp, 60 * 60 * 2));
    const platform::Transform* handTransform = hint->SwipeUpRootGameObject()->transform()->Find("Hand");
    ASSERT_NE(handTransform, nullptr);
    const platform::ObjectRef<platform::RectTransform> hand = handTransform->GetComponent<platform::RectTransform>();
    ASSERT_TRUE(hand);
    const platform::Vector2 rest(0.0f, -120.0f);  // where the form stands the hand

    // The first height is taken on the frame where the stop was noticed, the second 20 frames
    // later. Two readings are enough to show movement.
    std::vector<float> heights{hand->AnchoredPosition().y};
    int frames = 0;
    // The condition counts its own calls and is true on the 20th, well within the limit of 30. The
    // finger is not updated, so the stop cannot be released meanwhile.
    ASSERT_TRUE(test_support::RunUntil(session.Host(), [&] { return ++frames == 20; }, 30));  // hands off the pad
    heights.push_back(hand->AnchoredPosition().y);
    EXPECT_EQ(platform::Time::TimeScale(), 0.0f) << "nobody touched the pad";
    EXPECT_NE(heights[0], heights[1]) << "the hand moves while the game is stopped";
    // The y axis points up, so a height above -120 means the hand has risen from its resting
    // place.
    EXPECT_GT(heights[1], rest.y) << "and travels up";

    // From here the finger plays again and answers the hint. The run ends when the swipe up
    // picture is hidden.
    auto swiped = [&] {
        finger.Update();
        return !Shown(hint->SwipeUpRootGameObject());
    };
    ASSERT_TRUE(test_support::RunUntil(session.Host(), swiped, 60 * 30));
    // Frames have run since the reference was taken, so it is checked again before use.
    ASSERT_TRUE(hand);
    // The comparison is exact on purpose: the hand has to be put back, not merely stop close to
    // its place.
    EXPECT_EQ(hand->AnchoredPosition().x, rest.x);
    EXPECT_EQ(hand->AnchoredPosition().y, rest.y) << "put back with its picture";
    EXPECT_EQ(platform::UnobservedErrorCount(), 0);
}

bool LevelReady() {
    return RaceStartHandleSystem::Get() != nullptr;
}

// A save of a player past the first launch, with the rating form marked as shown and the reward
// stamped an hour before kEpoch. The tests can thus begin on the ready screen of the level they
// need.
PersistenceData SaveAt(int level) {
    PersistenceData data;
    data.level = level;
    data.gameLaunchTimes = 3;
    data.currentCarId = 1;
    data.isAppRateFormShowed = true;
    data.lastVipRewardCollectUnixTime = test_support::kEpoch - 3600;  // the daily reward is collected
    return data;
}

// May give null when the form does not exist, so the tests check it once before they rely on it.
BlackForm* Black() {
    return UIUtility::GetForm<BlackForm>(BlackForm::UniqueId());
}

TEST(TutorialTest, LevelTwoLedThroughoutThenLostReloadsAndRunsOnWithoutAnError) {
    const auto dir = test_support::FreshDataDir("tutorial-level2-lost");
    test_support::WriteSave(dir, SaveAt(2));
    test_support::GameSession session(dir, 3);
    app::AutoplayFinger finger(3);
    app::RaceLog log;
    // Hands off: the small start wheels lead the computer car over the whole stretch.
    finger.SetSteering(false);
    bool stopped = false;
    std::optional<app::RaceRecord> race;
    // Returns true once a race record exists. A pause on the way is remembered in stopped, since
    // it could be over by the time the run ends.
    auto play = [&] {
        finger.Update();
        if (platform::Time::TimeScale() == 0.0f) stopped = true;
        // Past the stretch the meter has gone with its system: big wheels from there on lose the race.
        if (!SecondLevelHintSystem::Get() && InRaceBaseSystem::Get()) {
            // Both conditions are needed: before the race there is no InRaceBaseSystem, so a
            // missing hint system while loading does not switch the wheels too early.
            finger.SetSteering(true);
            finger.SetWheelStyle(app::AutoplayFinger::WheelStyle::Largest);
        }
        if (auto r = log.Update()) race = r;
        return race.has_value();
    };
    // 14,400 frames, or four minutes at 60 a second, for loading and one whole race.
    ASSERT_TRUE(test_support::RunUntil(session.Host(), play, 60 * 240));
    EXPECT_FALSE(stopped) << "led over the whole stretch, the game never stops";
    // The reload is tested only after a loss. A win would move on to level 3, so the test stops
    // here rather than check the wrong level.
    ASSERT_EQ(race->result, "lose") << "the test needs a lost race";
    EXPECT_FALSE(Open(ControlHintForm::UniqueId())) << "the hint form goes with its system";

    // The reload makes a new level-2 hint system, which opens the hint form again.
    ASSERT_TRUE(test_support::RunUntil(session.Host(), LevelReady, 60 * 60));
    EXPECT_EQ(GameDataSystem::Get()->Level(), 2);
    ASSERT_NE(SecondLevelHintSystem::Get(), nullptr);
    // The system exists before its form is open, so the form gets up to 120 frames to appear.
    auto formBack = [] { return Open(ControlHintForm::UniqueId()); };
    EXPECT_TRUE(test_support::RunUntil(session.Host(), formBack, 120));
    finger.SetWheelStyle(app::AutoplayFinger::WheelStyle::Road);
    auto started = [&] {
        finger.Update();
        return InRaceBaseSystem::Get() != nullptr;
    };
    EXPECT_TRUE(test_support::RunUntil(session.Host(), started, 60 * 30)) << "the race starts again";
    EXPECT_EQ(platform::UnobservedErrorCount(), 0);
}

TEST(TutorialTest, AGuideWhoseGarageNeverOpensLetsGoOfTheScreen) {
    const auto dir = test_support::FreshDataDir("tutorial-guide-escape");
    // The save has to be written before the session starts, when the settings may not be loaded
    // yet. 6 is the fallback, and the assertion on the level below confirms that it fits the
    // loaded setting.
    test_support::WriteSave(dir, SaveAt(Utility::SettingUtility::GameSetting()
                                            ? Utility::SettingUtility::GameSetting()->GarageAllowedEnterLevel()
                                            : 6));
    test_support::GameSession session(dir);
    ASSERT_TRUE(test_support::RunUntil(session.Host(), LevelReady, 60 * 60));
    ASSERT_EQ(GameDataSystem::Get()->Level(),
              Utility::SettingUtility::TutorialSetting()->GuidePurchaseNewCarOrNewPartLevel())
        << "the guide's level is the garage's entry level";
    ASSERT_NE(PurchaseNewCarOrNewPartGuideSystem::Get(), nullptr);
    ASSERT_TRUE(Black() && Black()->BlockGameObject()->ActiveSelf()) << "the screen is blocked while the guide waits";

    // The entrance does nothing this time (as when the garage cannot be entered).
    RaceReadyForm* ready = UIUtility::GetForm<RaceReadyForm>(RaceReadyForm::UniqueId());
    platform::Button* entrance = ready->GetGarageEntranceButton()->Button();
    // The button can still be tapped, but the action that would open the garage is gone, so the
    // guide waits in vain.
    entrance->OnClick().RemoveAllListeners();
    auto lifted = [] {
        const GuideForm* guide = UIUtility::GetForm<GuideForm>(GuideForm::UniqueId());
        return guide && guide->LiftedControl();
    };
    ASSERT_TRUE(test_support::RunUntil(session.Host(), lifted, 120));
    ASSERT_TRUE(test_support::TapButton(entrance));
    session.Host().RunFrames(2);
    // The block must still be there shortly after the tap. Without this check, a guide that let go
    // at once would pass as well.
    EXPECT_TRUE(Black()->BlockGameObject()->ActiveSelf()) << "blocked while it waits for the garage";
    auto released = [] { return !Black()->BlockGameObject()->ActiveSelf(); };
    // The guide's own timeout turned into frames at 60 a second, plus half a second to spare: a
    // timeout of 5 seconds would give 330 frames.
    const int waited = static_cast<int>(PurchaseNewCarOrNewPartGuideSystem::GarageOpenTimeoutSeconds * 60) + 30;
    ASSERT_TRUE(test_support::RunUntil(session.Host(), released, waited));
    // Two more frames give the system and its form time to go before they are looked for.
    session.Host().RunFrames(2);
    EXPECT_EQ(PurchaseNewCarOrNewPartGuideSystem::Get(), nullptr);
    EXPECT_FALSE(Open(GuideForm::UniqueId()));
    // The player can race again.
    ControlForm* pad = UIUtility::GetForm<ControlForm>(ControlForm::UniqueId());
    // Starts the race by an ordinary tap on the touch pad, which shows that the screen takes input
    // again.
    ASSERT_TRUE(pad && test_support::TapObject(pad->TouchPadGameObject()));
    auto racing = [] { return InRaceBaseSystem::Get() != nullptr; };
    EXPECT_TRUE(test_support::RunUntil(session.Host(), racing, 60 * 10));
    EXPECT_EQ(platform::UnobservedErrorCount(), 0);
}

// A player who reaches the guide's level without the new car's price in diamonds (a lost finale, say) is not led
// to a purchase button that cannot be pressed, behind a mask that holds every other tap.
TEST(TutorialTest, AGuideThePlayerCannotPayForIsSkippedAndTheRaceStarts) {
    const auto dir = test_support::FreshDataDir("tutorial-guide-poor");
    PersistenceData save = SaveAt(Utility::SettingUtility::TutorialSetting()
                                      ? Utility::SettingUtility::TutorialSetting()->GuidePurchaseNewCarOrNewPartLevel()
                                      : 6);
    // With no diamonds at all the test does not depend on the car's exact price.
    save.diamond = 0;
    test_support::WriteSave(dir, save);
    test_support::GameSession session(dir);
    ASSERT_TRUE(test_support::RunUntil(session.Host(), LevelReady, 60 * 60));
    // There is no event to wait for when a guide is skipped. The 120 frames are the time the test
    // above gives a guide to lift its button, so one that was coming would have shown by now.
    session.Host().RunFrames(120);
    EXPECT_EQ(PurchaseNewCarOrNewPartGuideSystem::Get(), nullptr);
    EXPECT_FALSE(Open(GuideForm::UniqueId()));
    ASSERT_TRUE(Black());
    EXPECT_FALSE(Black()->BlockGameObject()->ActiveSelf());
    ControlForm* pad = UIUtility::GetForm<ControlForm>(ControlForm::UniqueId());
    // The guide's absence alone is not enough: the tap has to reach the pad and start the race.
    ASSERT_TRUE(pad && test_support::TapObject(pad->TouchPadGameObject()));
    auto racing = [] { return InRaceBaseSystem::Get() != nullptr; };
    EXPECT_TRUE(test_support::RunUntil(session.Host(), racing, 60 * 10));
    EXPECT_EQ(platform::UnobservedErrorCount(), 0);
}

// Nothing in the flow makes this guide: it is made here on the ready screen, as a later flow would.
TEST(TutorialTest, TheEngineGuideLiftsTheEngineButtonAloneAndPutsItBackAfterTheTap) {
    const auto dir = test_support::FreshDataDir("tutorial-engine-guide");
    PersistenceData save = SaveAt(3);
    // Plenty of coins, so the tap on the lifted button can also buy the upgrade.
    save.coin = 100000;
    test_support::WriteSave(dir, save);
    test_support::GameSession session(dir);
    ASSERT_TRUE(test_support::RunUntil(session.Host(), LevelReady, 60 * 60));
    RaceReadyForm* ready = UIUtility::GetForm<RaceReadyForm>(RaceReadyForm::UniqueId());
    PlayerPropertyUpgradeButton* engine = nullptr;
    // The buttons are found by the property they raise, not by their place in the list.
    for (PlayerPropertyUpgradeButton* b : ready->UpgradeButtons())
        if (b->PropertyType() == PlayerPropertyType::Engine) engine = b;
    ASSERT_NE(engine, nullptr);
    platform::RectTransform* rect = engine->Button()->GetComponent<platform::RectTransform>();
    platform::Transform* parent = rect->transform()->Parent();
    // The placement is noted before the guide exists. Moving a control to another parent can
    // change its anchors, position and scale, so each is compared after the tap.
    const platform::Vector2 anchored = rect->AnchoredPosition(), anchorMin = rect->AnchorMin(),
                            anchorMax = rect->AnchorMax();
    const platform::Vector3 scale = rect->transform()->LocalScale();

    SystemBase::Create<UpgradeEngineGuideSystem>();
    auto lifted = [] {
        const GuideForm* guide = UIUtility::GetForm<GuideForm>(GuideForm::UniqueId());
        return guide && guide->LiftedControl();
    };
    ASSERT_TRUE(test_support::RunUntil(session.Host(), lifted, 600));
    const GuideForm* guide = UIUtility::GetForm<GuideForm>(GuideForm::UniqueId());
    EXPECT_EQ(guide->LiftedControl(), rect);
    // Lifting means a change of parent: the button itself moves into the guide's container, and no
    // copy is made.
    EXPECT_EQ(rect->transform()->Parent(), guide->HandContainer()->transform());
    for (PlayerPropertyUpgradeButton* b : ready->UpgradeButtons())
        EXPECT_EQ(b->gameObject()->ActiveSelf(), b == engine) << "only the engine upgrade is left";
    const platform::Vector2 handOffset = guide->UpsideHandRoot()->AnchoredPosition() - rect->AnchoredPosition();
    EXPECT_NEAR(handOffset.x, 0.0f, 0.01f);
    EXPECT_NEAR(handOffset.y, 200.0f, 0.01f) << "the hand stands 200 above the button's centre";
    EXPECT_EQ(guide->UpsideHandText()->GetText(), "UPGRADE!");
    EXPECT_TRUE(guide->MaskBgImage()->Enabled());

    ASSERT_TRUE(test_support::TapButton(engine->Button()));
    // Waits for both the system and the form to go, because the button's return is checked right
    // after.
    auto done = [] { return !UpgradeEngineGuideSystem::Get() && !Open(GuideForm::UniqueId()); };
    ASSERT_TRUE(test_support::RunUntil(session.Host(), done, 120));
    // The save left the engine at its starting level, and one tap brings it to 2. The same tap
    // therefore serves the guide and the button's usual action.
    EXPECT_EQ(GameDataSystem::Get()->EngineLevel(), 2) << "the tap also bought the upgrade";
    EXPECT_EQ(rect->transform()->Parent(), parent);
    EXPECT_EQ(rect->AnchoredPosition(), anchored);
    EXPECT_EQ(rect->AnchorMin(), anchorMin);
    EXPECT_EQ(rect->AnchorMax(), anchorMax);
    EXPECT_EQ(rect->transform()->LocalScale(), scale);
    // The depth is checked apart from the anchored position, which covers only x and y.
    EXPECT_EQ(rect->transform()->LocalPosition().z, 0.0f);

    // With the engine above level 1 the guide leaves before it shows anything.
    SystemBase::Create<UpgradeEngineGuideSystem>();
    // The purchase above left the engine at level 2, so this second guide has nothing to teach and
    // must be gone within 30 frames.
    session.Host().RunFrames(30);
    EXPECT_EQ(UpgradeEngineGuideSystem::Get(), nullptr);
    EXPECT_FALSE(Open(GuideForm::UniqueId()));
    EXPECT_EQ(platform::UnobservedErrorCount(), 0);
}

}  // namespace
