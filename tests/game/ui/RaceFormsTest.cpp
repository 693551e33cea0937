/*
 * Tests the forms shown around a race: the touch pad, the countdown, and the race form with its
 * level title, restart button, swipe hint and time attack clock. Input enters as raw pointer
 * events and comes out as framework events, which one fixture handler records in shared lists for
 * the tests to compare. Those events are queued and delivered while a frame runs, so a test
 * subscribes first, then acts, then runs frames before it looks. Durations are checked as frame
 * counts at 60 frames a second.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/Framework.h"
#include "game/core/events/OnPlayerDragBeginEventArgs.h"
#include "game/core/events/OnPlayerDragEndEventArgs.h"
#include "game/core/events/OnPlayerDraggingEventArgs.h"
#include "game/core/events/OnPlayerTouchDownEventArgs.h"
#include "game/core/events/OnPlayerTouchUpEventArgs.h"
#include "game/core/events/OnStartCountDownCompleteEventArgs.h"
#include "game/core/events/OnUISimulatePointerDragEventArgs.h"
#include "game/data/GameDataSystem.h"
#include "game/data/tables/CarTable.h"
#include "game/data/tables/LevelTable.h"
#include "game/data/tables/TableCodec.h"
#include "game/race/start/TimeAttackRaceWatchSystem.h"
#include "game/ui/UIFormFixture.h"
#include "game/ui/forms/ControlForm.h"
#include "game/ui/forms/CountDownForm.h"
#include "game/ui/forms/RaceForm.h"
#include "game/ui/widgets/SwipeHint.h"
#include "game/ui/widgets/TimeAttackTimer.h"
#include "platform/engine/Time.h"
#include "platform/framework/EventComponent.h"
#include "platform/ui/Button.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/graphics/Text.h"

using namespace game;

namespace {

// What a listener of the touch pad hears, in delivery order: the kind, the pointer's height and its last move.
struct PadEvent {
    std::string kind;
    // -1 when the event carried no pointer data.
    float y = 0.0f;
    float deltaY = 0.0f;
    // True when the sender is the open ControlForm.
    bool fromForm = false;
    // Frame of delivery, which shows whether two events arrived together.
    std::int64_t frame = 0;
};

class RaceFormsTest : public test::UIFormFixture {
protected:
    void SetUp() override {
        UIFormFixture::SetUp();
        gameData = CreatePlayerData(12, [](std::vector<Table::LevelTable::Value>& levels) {
            // Index 6 is level 7, as the level ids start at 1. It is the time attack level the
            // timer test jumps to.
            levels[6].TimeAttackLevel = true;
            levels[6].TimeAttackLevelSeconds = 12.0f;
        });
        Frames(1);
    }
    void TearDown() override {
        // The system is registered outside the fixture and would outlive the test that created it.
        // This runs after each test, including those that never made one.
        SystemEntry::RemoveSystem(TimeAttackRaceWatchSystem::StaticId());
        gameData.reset();
        UIFormFixture::TearDown();
    }

    template <class E>
    void Listen() {
        // Every event type goes to the same handler, which sorts them out by type.
        Framework::EventComponent()->Subscribe(E::UniqueId(),
                                               platform::EventHandler::Bind<&RaceFormsTest::OnGameEvent>(this));
    }
    void OnGameEvent(void* sender, const platform::GameEventArgs& e) {
        // Copies the numbers out of the pointer data at delivery, so a later move of the same
        // pointer can't change what was recorded.
        auto record = [&](const char* kind, const platform::PointerEventData* d) {
            padEvents.push_back({kind, d ? d->position.y : -1.0f, d ? d->delta.y : 0.0f,
                                 sender == UIUtility::GetForm(ControlForm::UniqueId()), platform::Time::FrameCount()});
        };
        // From yields null for an event of another type, so one event passes a single branch.
        if (auto* a = OnPlayerTouchDownEventArgs::From(e)) record("down", a->PointerEventData());
        if (auto* a = OnPlayerTouchUpEventArgs::From(e)) record("up", a->PointerEventData());
        if (auto* a = OnPlayerDragBeginEventArgs::From(e)) record("begin", a->PointerEventData());
        if (auto* a = OnPlayerDraggingEventArgs::From(e)) record("drag", a->PointerEventData());
        if (auto* a = OnPlayerDragEndEventArgs::From(e)) record("end", a->PointerEventData());
        if (OnStartCountDownCompleteEventArgs::From(e)) countDownCompleteFrames.push_back(platform::Time::FrameCount());
        if (auto* a = OnUISimulatePointerDragEventArgs::From(e)) simulatedDrags.push_back(a->DragValueNormalized());
    }
    void ListenToPad() {
        Listen<OnPlayerTouchDownEventArgs>();
        Listen<OnPlayerTouchUpEventArgs>();
        Listen<OnPlayerDragBeginEventArgs>();
        Listen<OnPlayerDraggingEventArgs>();
        Listen<OnPlayerDragEndEventArgs>();
    }
    std::vector<std::string> Kinds() const {
        std::vector<std::string> kinds;
        for (const PadEvent& e : padEvents)
            kinds.push_back(e.kind);
        return kinds;
    }
    // The level has to be set before the open, because the form takes its title and its timer's
    // visibility from the level at that moment.
    RaceForm* OpenRaceFormAtLevel(int level) {
        gameData->JumpToRaceLevel(level);
        return Open<RaceForm>();
    }

    std::shared_ptr<GameDataSystem> gameData;
    std::vector<PadEvent> padEvents;
    std::vector<std::int64_t> countDownCompleteFrames;
    std::vector<float> simulatedDrags;
};

TEST_F(RaceFormsTest, TouchPadTurnsAFingerIntoQueuedTouchAndDragEvents) {
    ASSERT_NE(Open<ControlForm>(), nullptr);
    ListenToPad();

    // A tap: down and up only, delivered in the frame's framework update.
    platform::EventSystem::InjectPointerDown(0, {540, 600});
    platform::EventSystem::InjectPointerUp(0, {540, 600});
    Frames(1);
    EXPECT_EQ(Kinds(), (std::vector<std::string>{"down", "up"}));
    for (const PadEvent& e : padEvents)
        EXPECT_TRUE(e.fromForm);

    // A swipe up with two moves in one frame: each drag event keeps its own position and move.
    padEvents.clear();
    platform::EventSystem::InjectPointerDown(0, {540, 600});
    platform::EventSystem::InjectPointerMove(0, {540, 605});  // within the drag threshold: no drag yet
    Frames(1);
    // The move that crosses the threshold yields both "begin" and the first "drag". Its delta is
    // 95 and not 100, since the small move to 605 already counted as the pointer's last position;
    // the next is 800 - 700 = 100.
    platform::EventSystem::InjectPointerMove(0, {540, 700});
    platform::EventSystem::InjectPointerMove(0, {540, 800});
    Frames(1);
    platform::EventSystem::InjectPointerUp(0, {540, 800});
    Frames(1);
    // On release "up" comes before "end", so a listener hears the finger lift while the drag is
    // still open.
    ASSERT_EQ(Kinds(), (std::vector<std::string>{"down", "begin", "drag", "drag", "up", "end"}));
    EXPECT_EQ(padEvents[0].y, 600.0f);
    EXPECT_EQ(padEvents[2].y, 700.0f);
    EXPECT_EQ(padEvents[2].deltaY, 95.0f);
    EXPECT_EQ(padEvents[3].y, 800.0f);
    EXPECT_EQ(padEvents[3].deltaY, 100.0f);
    // Two moves in one frame stay two events and are not merged into the last one.
    EXPECT_EQ(padEvents[2].frame, padEvents[3].frame);
}

TEST_F(RaceFormsTest, CountDownShowsThreeTwoOneThenGoAndClosesItself) {
    Listen<OnStartCountDownCompleteEventArgs>();
    auto* form = Open<CountDownForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_FLOAT_EQ(form->CountDownSeconds(), 3.0f);
    const std::int64_t opened = platform::Time::FrameCount();
    std::vector<std::string> shown;
    std::int64_t goFrame = 0;
    int frames = 0;
    // The form closes itself, which ends the loop; 600 frames, ten seconds, bound it if it never
    // does.
    while (UIUtility::IsFormOpened(CountDownForm::UniqueId()) && frames < 600) {
        const std::string& text = form->CountDownText()->GetText();
        // Stores a text only when it changes, so the list holds the sequence and not one entry per
        // frame.
        if (shown.empty() || shown.back() != text) shown.push_back(text);
        if (text == "GO!" && goFrame == 0) goFrame = platform::Time::FrameCount();
        Frames(1);
        ++frames;
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1", "GO!"}));
    // 3 x 1 s of numbers, then 0.3 s of "GO!" growing and 0.5 s of fading: 3.8 s at 60 frames a second.
    EXPECT_NEAR(static_cast<double>(frames), 3.8 * 60, 4);
    EXPECT_NEAR(static_cast<double>(goFrame - opened), 3.0 * 60, 3);
    ASSERT_EQ(countDownCompleteFrames.size(), 1u);
    EXPECT_LE(countDownCompleteFrames[0] - goFrame, 1) << "the complete event goes out with GO!";

    // A reused form counts again from a visible 3.
    form = Open<CountDownForm>();
    EXPECT_EQ(form->CountDownText()->GetText(), "3");
    // The last run faded the text out, so the reused form has to restore its alpha.
    EXPECT_EQ(form->CountDownText()->GetColor().a, 1.0f);
}

// Levels 5 and 10 carry the finale line under the number. The restart button starts hidden on all
// levels, and TryShowRestartButton reveals it from level 3 on, with 2 and 3 as the cases on either
// side of that limit.
TEST_F(RaceFormsTest, LevelTitleAndRestartButtonFollowTheLevel) {
    struct Case {
        int level;
        const char* title;
        bool restartShown;
    };
    for (const Case c : {Case{1, "LEVEL 1", false}, Case{2, "LEVEL 2", false}, Case{3, "LEVEL 3", true},
                         Case{5, "LEVEL 5\nRACE FINALE", true}, Case{10, "LEVEL 10\nRACE FINALE", true}}) {
        auto* form = OpenRaceFormAtLevel(c.level);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->LevelText()->GetText(), c.title);
        EXPECT_FALSE(form->RestartButton()->gameObject()->ActiveSelf()) << "hidden on open";
        form->TryShowRestartButton();
        EXPECT_EQ(form->RestartButton()->gameObject()->ActiveSelf(), c.restartShown) << c.level;
        UIUtility::CloseForm(RaceForm::UniqueId());
        Frames(1);
    }
}

TEST_F(RaceFormsTest, SwipeHintDrivesTheCarUntilTheFirstTouch) {
    // The control form is the touch pad, so the press further down has something to land on.
    ASSERT_NE(Open<ControlForm>(), nullptr);
    auto* form = OpenRaceFormAtLevel(1);
    ASSERT_NE(form, nullptr);
    SwipeHint* hint = form->SwipeHint();
    ASSERT_NE(hint, nullptr);
    Listen<OnUISimulatePointerDragEventArgs>();
    Frames(30);
    EXPECT_TRUE(simulatedDrags.empty()) << "only on the first level's demand";

    hint->EnableSimulatePlayerInput();
    // At 60 frames a sweep, 150 frames go up, down and half way up again, so both ends are passed.
    // About one drag event per frame is expected, hence at least 140.
    Frames(150);  // a sweep a second: up, down and part of the way up again
    ASSERT_GE(simulatedDrags.size(), 140u);
    // Start at the opposite ends of the range, so the first value replaces both.
    float lowest = 1.0f, highest = 0.0f;
    for (float v : simulatedDrags) {
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
    }
    EXPECT_LT(lowest, 0.05f);
    EXPECT_GT(highest, 0.95f);
    EXPECT_GE(lowest, 0.0f);
    EXPECT_LE(highest, 1.0f);

    platform::EventSystem::InjectPointerDown(0, {540, 300});
    Frames(2);
    EXPECT_FALSE(hint->ContentRootGameObject()->ActiveSelf());
    // Counted after the touch has been handled, so events still on their way in those two frames
    // don't fail the check.
    const std::size_t afterTouch = simulatedDrags.size();
    Frames(30);
    EXPECT_EQ(simulatedDrags.size(), afterTouch) << "the touch ends the simulated drags";
    platform::EventSystem::InjectPointerUp(0, {540, 300});

    // The next open shows the hint again and does not simulate until asked.
    UIUtility::CloseForm(RaceForm::UniqueId());
    Frames(1);
    form = OpenRaceFormAtLevel(2);
    EXPECT_TRUE(form->SwipeHint()->ContentRootGameObject()->ActiveSelf());
    EXPECT_FALSE(form->SwipeHint()->IsSimulatingPlayerInput());
}

TEST_F(RaceFormsTest, TimeAttackTimerShowsTheClockOnlyOnTimeAttackLevels) {
    auto* form = OpenRaceFormAtLevel(3);
    // The argument includes inactive objects; on level 3 the timer is switched off and would not
    // be found otherwise.
    auto* timer = form->GetComponentInChildren<TimeAttackTimer>(true);
    ASSERT_NE(timer, nullptr);
    EXPECT_FALSE(timer->gameObject()->ActiveSelf());
    UIUtility::CloseForm(RaceForm::UniqueId());
    Frames(1);

    gameData->JumpToRaceLevel(7);
    // The watch supplies the time left, so it is created and its level time calculated before the
    // race form opens.
    auto watch = SystemBase::Create<TimeAttackRaceWatchSystem>(Table::LevelTable::GetValueOrThrErr(7));
    watch->CalculateLevelTime();
    Frames(1);
    form = Open<RaceForm>();
    // The timer pointer comes from the first open and is still good here because the closed form
    // is reused, not destroyed.
    EXPECT_TRUE(timer->gameObject()->ActiveSelf());
    Frames(1);
    // Seconds and hundredths, not minutes: twelve seconds, which stand still until OnRaceStart.
    EXPECT_EQ(timer->TimerText()->GetText(), "12:00");
    watch->OnRaceStart();
    Frames(60);
    // Reads the whole seconds alone. With this tolerance just "11" passes, since "10" or "12"
    // would be a full second off.
    EXPECT_NEAR(std::stof(timer->TimerText()->GetText().substr(0, 2)), 11.0f, 0.5f);
    EXPECT_FALSE(timer->IsWarning()) << "blinks only near the end";
    // Three seconds have run in total, so about nine are left.
    Frames(120);  // 10 s or less left
    EXPECT_TRUE(timer->IsWarning());
    UIUtility::CloseForm(RaceForm::UniqueId());
    EXPECT_FALSE(timer->IsWarning()) << "closing stops the blink";
}

TEST(TimeAttackTimerFormat, WholeSecondsAndHundredths) {
    struct Case {
        float seconds;
        const char* text;
    };
    // Hundredths are cut, not rounded: 9.996 stays 09:99 instead of turning into 10:00. The float
    // 0.29f lies slightly below 0.29 and must still give 29. Below zero the clock holds at 00:00,
    // and seconds aren't carried into minutes, so 120.5 simply grows to three digits.
    for (const Case c : {Case{12.345f, "12:34"}, Case{9.996f, "09:99"}, Case{-1.0f, "00:00"}, Case{0.29f, "00:29"},
                         Case{75.0f, "75:00"}, Case{120.5f, "120:50"}})
        EXPECT_EQ(TimeAttackTimer::FormatSeconds(c.seconds), c.text) << c.seconds;
}

}  // namespace
