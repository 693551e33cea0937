/*
 * Injects pointer input into a small UI scene and checks which objects receive which events, and
 * in what order. A test places images, attaches recorders that append "Name:event" to ui.log,
 * injects input and runs a frame; injected input takes effect only in that frame, in the order it
 * was queued. Button and EventTrigger tests count through their own listeners instead. Positions
 * are screen pixels, and the ten-pixel drag threshold decides whether a gesture stays a tap or
 * becomes a drag.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "UITestScene.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/events/EventTrigger.h"
#include "platform/ui/events/ExecuteEvents.h"

using namespace platform;
using namespace platform::test;

namespace {

// The middle of a 1080 by 1920 screen.
const Vector2 kCenter{540, 960};
using Log = std::vector<std::string>;

class EventSystemTest : public ::testing::Test {
protected:
    void SetUp() override { canvas = ui.MakeCanvas("Form", 100); }
    // GoogleTest builds a new fixture for each test, so the scene and its log start fresh.
    UIScene ui;
    Canvas* canvas = nullptr;
};

TEST_F(EventSystemTest, TapGivesDownUpAndClickOnTheSameTarget) {
    Image* pad = ui.MakeImage("Pad", canvas->gameObject(), kCenter);
    ui.Record<PointerRecorder>(pad->gameObject());
    EventSystem::InjectPointerDown(0, kCenter);
    EXPECT_TRUE(ui.log.empty());  // queued until the frame's input phase
    EXPECT_EQ(ui.eventSystem->PendingInputCount(), 1u);
    ui.engine.RunFrame();
    EXPECT_EQ(ui.log, (Log{"Pad:enter", "Pad:down"}));
    // About 4.2 px from the press, below the drag threshold, so the release still counts as a
    // click.
    EventSystem::InjectPointerUp(0, kCenter + Vector2(3, 3));
    ui.engine.RunFrame();
    // The finger stops hovering once it is lifted, so the exit comes last, after the click.
    EXPECT_EQ(ui.log, (Log{"Pad:enter", "Pad:down", "Pad:up", "Pad:click", "Pad:exit"}));
}

TEST_F(EventSystemTest, EventsGoToTheNearestHandlerUpTheHierarchy) {
    Image* panel = ui.MakeImage("Panel", canvas->gameObject(), kCenter, {600, 600});
    Image* icon = ui.MakeImage("Icon", panel->gameObject(), kCenter);
    ui.Record<PointerRecorder>(panel->gameObject());
    ui.Tap(kCenter);
    // Enter and exit reach every object of the hovered chain; Icon has no handler of them.
    EXPECT_EQ(ui.log, (Log{"Panel:enter", "Panel:down", "Panel:up", "Panel:click", "Panel:exit"}));

    ui.log.clear();
    ui.Record<PointerRecorder>(icon->gameObject());
    ui.Tap(kCenter);
    // Hover events run from the child up through its ancestors. Down, up and click stop at the
    // first handler, so Icon now takes them and Panel keeps only enter and exit.
    EXPECT_EQ(ui.log,
              (Log{"Icon:enter", "Panel:enter", "Icon:down", "Icon:up", "Icon:click", "Icon:exit", "Panel:exit"}));
}

TEST_F(EventSystemTest, ReleaseElsewhereGivesUpToThePressedObjectAndNoClick) {
    // A covers x from 250 to 350 and B only 305 to 307. B is created later and lies on top there,
    // so the 6 px move changes the hovered object without starting a drag.
    Image* a = ui.MakeImage("A", canvas->gameObject(), {300, 300}, {100, 100});
    Image* b = ui.MakeImage("B", canvas->gameObject(), {306, 300}, {2, 100});  // within the drag threshold
    ui.Record<PointerRecorder>(a->gameObject());
    ui.Record<PointerRecorder>(b->gameObject());
    EventSystem::InjectPointerDown(0, {300, 300});
    EventSystem::InjectPointerMove(0, {306, 300});
    EventSystem::InjectPointerUp(0, {306, 300});
    ui.engine.RunFrame();
    // The up goes to A, where the press began. The release lies over B, so neither object gets a
    // click.
    EXPECT_EQ(ui.log, (Log{"A:enter", "A:down", "A:exit", "B:enter", "A:up", "B:exit"}));
}

TEST_F(EventSystemTest, DragBeyondThresholdCancelsTheButtonsClick) {
    // A button on a scroll view: the press goes to the button, the drag to the scroll view.
    Image* view = ui.MakeImage("View", canvas->gameObject(), kCenter, {800, 800});
    auto* drag = ui.Record<DragRecorder>(view->gameObject());
    Image* item = ui.MakeImage("Item", view->gameObject(), kCenter);
    auto* button = item->gameObject()->AddComponent<Button>();
    int clicks = 0;
    button->OnClick().AddListener([&] { ++clicks; });
    ui.Record<PointerRecorder>(item->gameObject());

    EventSystem::InjectPointerDown(0, kCenter);
    EventSystem::InjectPointerMove(0, kCenter + Vector2(0, 9));  // under the 10 px threshold
    ui.engine.RunFrame();
    // The scroll view gets init-drag with the press itself; begin-drag has to wait for the
    // threshold.
    EXPECT_EQ(ui.log, (Log{"Item:enter", "View:enter", "Item:down", "View:init-drag"}));
    ui.log.clear();
    EventSystem::InjectPointerMove(0, kCenter + Vector2(0, 30));
    EventSystem::InjectPointerMove(0, kCenter + Vector2(0, 50));
    ui.engine.RunFrame();
    // The first move crosses the threshold. Press and drag belong to different objects, so Item
    // gets its up at once, between begin-drag and the first drag, and its press is over.
    EXPECT_EQ(ui.log, (Log{"View:begin-drag", "Item:up", "View:drag", "View:drag"}));
    // Measured from the previous move, not from the press: 50 - 30 = 20.
    EXPECT_EQ(drag->lastDelta, Vector2(0, 20));
    ui.log.clear();
    EventSystem::InjectPointerUp(0, kCenter + Vector2(0, 50));
    ui.engine.RunFrame();
    // Item had its up when the drag began, so the release sends it neither another up nor a click.
    EXPECT_EQ(ui.log, (Log{"View:end-drag", "Item:exit", "View:exit"}));
    EXPECT_EQ(clicks, 0);

    // A short press on the same button clicks it.
    ui.log.clear();
    // The cancellation holds for that one press only; the next press starts anew.
    ui.Tap(kCenter);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(ui.log, (Log{"Item:enter", "View:enter", "Item:down", "View:init-drag", "Item:up", "Item:click",
                           "Item:exit", "View:exit"}));
}

TEST_F(EventSystemTest, ATargetHandlingPressAndDragStillGetsItsClick) {
    // The touch pad's case: one event trigger takes down, drag and click.
    Image* pad = ui.MakeImage("Pad", canvas->gameObject(), kCenter, {1080, 1920});
    auto* trigger = pad->gameObject()->AddComponent<EventTrigger>();
    Log log;
    // Each handler stores its own std::string copy, because name is gone when the loop step ends
    // and the events arrive later.
    for (auto [type, name] : {std::pair{EventTriggerType::PointerDown, "down"},
                              {EventTriggerType::PointerUp, "up"},
                              {EventTriggerType::BeginDrag, "begin"},
                              {EventTriggerType::Drag, "drag"},
                              {EventTriggerType::EndDrag, "end"},
                              {EventTriggerType::PointerClick, "click"}})
        trigger->AddEntry(type, [&log, name = std::string(name)](BaseEventData&) { log.push_back(name); });
    EventSystem::InjectPointerDown(0, kCenter);
    EventSystem::InjectPointerMove(0, kCenter + Vector2(0, 100));
    EventSystem::InjectPointerUp(0, kCenter + Vector2(0, 100));
    ui.engine.RunFrame();
    // Press and drag have the same target here, so the 100 px move does not cancel the press. The
    // click comes after the up and before the end of the drag.
    EXPECT_EQ(log, (Log{"down", "begin", "drag", "up", "click", "end"}));
}

// Passes the kinds it has no entry for on to its parent's hierarchy, as the game's propagating trigger does.
class ForwardingTrigger : public EventTrigger {
public:
    void OnDrag(PointerEventData& e) override {
        // An entry for this kind keeps the event here. Otherwise the search starts at the parent:
        // starting at this object would find this trigger again and call it without end.
        if (HasEntry(EventTriggerType::Drag)) return EventTrigger::OnDrag(e);
        ExecuteEvents::ExecuteHierarchy<IDragHandler>(gameObject()->Parent(), e, &ExecuteEvents::Drag);
    }
    // Begin-drag follows the same rule as drag. Both are forwarded, so the ancestor sees the start
    // of the gesture before its moves.
    void OnBeginDrag(PointerEventData& e) override {
        if (HasEntry(EventTriggerType::BeginDrag)) return EventTrigger::OnBeginDrag(e);
        ExecuteEvents::ExecuteHierarchy<IBeginDragHandler>(gameObject()->Parent(), e, &ExecuteEvents::BeginDrag);
    }
};

TEST_F(EventSystemTest, ATriggerSwallowsKindsWithoutEntriesUnlessItPassesThemOn) {
    Image* list = ui.MakeImage("List", canvas->gameObject(), kCenter, {800, 800});
    ui.Record<DragRecorder>(list->gameObject());
    Image* item = ui.MakeImage("Item", list->gameObject(), kCenter);
    auto* plain = item->gameObject()->AddComponent<EventTrigger>();
    Log taps;
    plain->AddEntry(EventTriggerType::PointerDown, [&](BaseEventData&) { taps.push_back("down"); });
    // A whole gesture within one frame; its single 50 px move is enough to start a drag.
    auto swipe = [&] {
        EventSystem::InjectPointerDown(0, kCenter);
        EventSystem::InjectPointerMove(0, kCenter + Vector2(0, 50));
        EventSystem::InjectPointerUp(0, kCenter + Vector2(0, 50));
        ui.engine.RunFrame();
    };
    swipe();
    EXPECT_EQ(taps, (Log{"down"}));
    // The trigger counts as a drag handler even without a drag entry, so the event ends at Item
    // and List never sees it.
    EXPECT_EQ(std::count(ui.log.begin(), ui.log.end(), "List:drag"), 0);

    // Switched off so that the second "down" can come from the forwarding trigger alone.
    plain->SetEnabled(false);
    auto* forwarding = item->gameObject()->AddComponent<ForwardingTrigger>();
    forwarding->AddEntry(EventTriggerType::PointerDown, [&](BaseEventData&) { taps.push_back("down"); });
    ui.log.clear();
    swipe();
    EXPECT_EQ(taps, (Log{"down", "down"}));
    EXPECT_EQ(std::count(ui.log.begin(), ui.log.end(), "List:begin-drag"), 1);
    EXPECT_EQ(std::count(ui.log.begin(), ui.log.end(), "List:drag"), 1);
}

TEST_F(EventSystemTest, NonInteractableButtonSwallowsThePressWithoutClicking) {
    Image* below = ui.MakeImage("Below", canvas->gameObject(), kCenter);
    ui.Record<PointerRecorder>(below->gameObject());
    // Same place as Below but created later, so Top is the one hit.
    Image* top = ui.MakeImage("Top", canvas->gameObject(), kCenter);
    auto* button = top->gameObject()->AddComponent<Button>();
    int clicks = 0;
    button->OnClick().AddListener([&] { ++clicks; });
    button->SetInteractable(false);
    ui.Tap(kCenter);
    EXPECT_EQ(clicks, 0);
    // The disabled button still takes the press: nothing falls through to Below.
    EXPECT_TRUE(ui.log.empty());
    button->SetInteractable(true);
    ui.Tap(kCenter);
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, FingersAreTrackedApartAndQuickTapsCount) {
    Image* left = ui.MakeImage("Left", canvas->gameObject(), {200, 960});
    Image* right = ui.MakeImage("Right", canvas->gameObject(), {800, 960});
    ui.Record<PointerRecorder>(left->gameObject());
    ui.Record<PointerRecorder>(right->gameObject());
    EventSystem::InjectPointerDown(0, {200, 960});
    EventSystem::InjectPointerDown(1, {800, 960});
    EventSystem::InjectPointerUp(0, {200, 960});
    ui.engine.RunFrame();
    EXPECT_TRUE(ui.eventSystem->IsPointerPressed(1));
    EXPECT_FALSE(ui.eventSystem->IsPointerPressed(0));
    // The events of the two fingers interleave in the order of injection. Right has no up or exit,
    // since finger 1 is still down.
    EXPECT_EQ(ui.log,
              (Log{"Left:enter", "Left:down", "Right:enter", "Right:down", "Left:up", "Left:click", "Left:exit"}));
    ui.Tap({200, 960});
    EXPECT_EQ(ui.eventSystem->GetPointerEventData(0)->clickCount, 2);
    // Half a second is too long for the next tap to join the earlier ones, so its count starts
    // again at 1.
    ui.engine.RunFrames(30);
    ui.Tap({200, 960});
    EXPECT_EQ(ui.eventSystem->GetPointerEventData(0)->clickCount, 1);
}

TEST_F(EventSystemTest, ScrollViewFollowsTheDragThenGlidesAndStaysInside) {
    Image* viewImage = ui.MakeImage("View", canvas->gameObject(), kCenter, {400, 400});
    auto* scroll = viewImage->gameObject()->AddComponent<ScrollRect>();
    GameObject* contentGo = GameObject::Create("Content", viewImage->transform());
    auto* content = contentGo->AddComponent<RectTransform>();
    // Top-anchored content 1000 high, its top at the viewport's top.
    content->SetAnchorMin({0, 1});
    content->SetAnchorMax({1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 1000});
    content->SetAnchoredPosition({0, 0});
    // Content 1000 high in a viewport 400 high leaves 600 px to scroll. The anchored y runs from 0
    // at the top to 600 at the bottom, while the normalised position runs from 1 to 0.
    scroll->content = content;
    scroll->horizontal = false;
    scroll->movementType = ScrollRect::MovementType::Clamped;
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1.0f, 1e-4f);

    EventSystem::InjectPointerDown(0, kCenter);
    for (int i = 1; i <= 10; ++i) {
        // The 5 px sideways must leave the content's x at 0, because horizontal scrolling is off.
        EventSystem::InjectPointerMove(0, kCenter + Vector2(5, 20.0f * i));
        ui.engine.RunFrame();
    }
    // The drag starts where the threshold was crossed: the first 20 px only start it.
    EXPECT_NEAR(content->AnchoredPosition().y, 180.0f, 1e-3f);
    EXPECT_NEAR(content->AnchoredPosition().x, 0.0f, 1e-3f);
    EventSystem::InjectPointerUp(0, kCenter + Vector2(5, 200));
    ui.engine.RunFrame();
    const float released = content->AnchoredPosition().y;
    // The finger moved 20 px a frame, about 1200 px/s, so this bound is a loose one.
    EXPECT_GT(scroll->Velocity().y, 100.0f);
    ui.engine.RunFrames(5);
    EXPECT_GT(content->AnchoredPosition().y, released);  // inertia
    // Five seconds, enough for the glide to run into the limit, which must stop it at 600.
    ui.engine.RunFrames(300);
    EXPECT_NEAR(content->AnchoredPosition().y, 600.0f, 1e-3f);  // clamped at the bottom end
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.0f, 1e-4f);

    scroll->SetVerticalNormalizedPosition(0.5f);
    // Half of the 600 px range.
    EXPECT_NEAR(content->AnchoredPosition().y, 300.0f, 1e-3f);
}

}  // namespace
