/*
 * Runs the first level's lessons as one coroutine that polls the race's progress and the player's
 * wheel size. Each lesson waits for its stretch of the course, shows its text and, when needed,
 * sets the time scale to 0 until the player reacts. The jump lesson also listens to drag and jump
 * events, which only write the fields its wait polls. OnDisable can cut in at any wait, so every
 * wait tests Available() and the flow returns without touching time or the form again.
 */
#include "game/ui/tutorial/FirstLevelHintSystem.h"

#include <exception>

#include "game/car/CarEntity.h"
#include "game/car/input/CarInputBase.h"
#include "game/core/Framework.h"
#include "game/core/events/OnCarJumpInnerEventArgs.h"
#include "game/core/events/OnPlayerDraggingEventArgs.h"
#include "game/data/settings/SettingUtility.h"
#include "game/data/settings/TutorialSetting.h"
#include "game/ui/UIUtility.h"
#include "game/ui/tutorial/ControlHintForm.h"
#include "game/ui/tutorial/TutorialRace.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/framework/EventComponent.h"
#include "platform/tasks/Waits.h"
#include "platform/ui/events/PointerEventData.h"

namespace game {

using platform::EventHandler;

namespace {

// The player's wheel scale; without an input, `missing` (a size that asks for no stop).
float WheelScale(float missing) {
    // The up lesson passes 1 and the down lesson 0. With limits between those two, an input lost
    // during a stop also satisfies the wait, so the game resumes instead of staying frozen.
    const CarInputBase* input = TutorialRace::PlayerInput();
    return input ? input->WheelScaleNormalized() : missing;
}

}  // namespace

void FirstLevelHintSystem::OnEnable() {
    SystemWithId::OnEnable();
    // Nobody awaits the flow; it ends by itself through the Available() tests.
    HintFlowAsync().Forget();
}

void FirstLevelHintSystem::OnDisable() {
    SystemWithId::OnDisable();
    StopListening();
    UIUtility::CloseForm(ControlHintForm::UniqueId());
    // The flow may be cut off inside a stop, and it does not restore time on that path, so it is
    // done here.
    platform::Time::SetTimeScale(1.0f);
}

// Every wait also ends once the system is gone (the race torn down under it): the flow then stops, so an old
// race's flow never stops a later one.
platform::Task<> FirstLevelHintSystem::HintFlowAsync() {
    // Holds the system alive until the coroutine ends, since the waits' lambdas use `this` after
    // it may have left the registry.
    auto self = SharedThis(this);
    platform::ObjectRef<ControlHintForm> form =
        co_await UIUtility::OpenFormAsync<ControlHintForm>(ControlHintForm::UniqueId());
    if (!Available()) {
        // Removed while the form was loading: a close then was dropped.
        UIUtility::CloseForm(ControlHintForm::UniqueId());
        co_return;
    }
    const Setting::TutorialSetting* setting = Utility::SettingUtility::TutorialSetting();
    platform::ObjectRef<CarEntity> car = TutorialRace::PlayerCar();
    if (!form || !setting) co_return;

    // The two out values are dropped; only the result matters, which tells whether progress can be
    // read yet.
    auto measured = [this] {
        float inRace = 0.0f, inFinishRoad = 0.0f;
        return !Available() || TutorialRace::PlayerProgress(inRace, inFinishRoad);
    };
    co_await platform::WaitUntil(measured);

    // "SWIPE UP!": the game stops while the wheels are small.
    const auto& upRange = setting->SwipeUpHintShowRangeInLevel();
    const float upLimit = setting->SwipeUpHintGamePauseRequiresMaxWheelNormalizeSize();
    auto upReached = [this, &upRange] { return !Available() || TutorialRace::RaceProgress() >= upRange.min; };
    co_await platform::WaitUntil(upReached);
    if (!Available()) co_return;
    if (form) form->ShowHint("SWIPE UP!");
    // Tested once, on entering the range. With a limit of 0.4, wheels at 0.3 stop the game until
    // they pass 0.4, while wheels at 0.5 see the text only.
    if (WheelScale(1.0f) <= upLimit) {
        platform::Time::SetTimeScale(0.0f);
        if (form) form->ShowSwipeUpHint();
        auto grown = [this, upLimit] { return !Available() || WheelScale(1.0f) > upLimit; };
        co_await platform::WaitUntil(grown);
        if (!Available()) co_return;
        platform::Time::SetTimeScale(1.0f);
        if (form) form->HideSwipeUpHint();
    }
    // The text stays up until the range is left, even when the wheels were corrected at once.
    auto upPassed = [this, &upRange] { return !Available() || TutorialRace::RaceProgress() > upRange.max; };
    co_await platform::WaitUntil(upPassed);
    if (!Available()) co_return;
    if (form) form->HideHint();

    // "SWIPE DOWN!": the game stops while the wheels are large.
    const auto& downRange = setting->SwipeDownHintShowRangeInLevel();
    const float downLimit = setting->SwipeDownHIntGamePauseRequiresMinWheelNormalizeSize();
    auto downReached = [this, &downRange] { return !Available() || TutorialRace::RaceProgress() >= downRange.min; };
    co_await platform::WaitUntil(downReached);
    if (!Available()) co_return;
    if (form) form->ShowHint("SWIPE DOWN!");
    // The mirror of the first lesson: with a limit of 0.6, wheels at 0.6 or more stop the game,
    // and it resumes below 0.6.
    if (WheelScale(0.0f) >= downLimit) {
        platform::Time::SetTimeScale(0.0f);
        if (form) form->ShowSwipeDownHint();
        auto shrunk = [this, downLimit] { return !Available() || WheelScale(0.0f) < downLimit; };
        co_await platform::WaitUntil(shrunk);
        if (!Available()) co_return;
        platform::Time::SetTimeScale(1.0f);
        if (form) form->HideSwipeDownHint();
    }
    auto downPassed = [this, &downRange] { return !Available() || TutorialRace::RaceProgress() > downRange.max; };
    co_await platform::WaitUntil(downPassed);
    if (!Available()) co_return;
    if (form) form->HideHint();

    // The jump, on the finish road: only with the car on the ground at that moment.
    const float jumpAt = setting->JumpHintShowProgressInFinishRoad();
    auto onFinishRoad = [this, jumpAt] { return !Available() || TutorialRace::FinishRoadProgress() >= jumpAt; };
    co_await platform::WaitUntil(onFinishRoad);
    // The car may have been destroyed during the earlier waits, so its reference is tested before
    // the wheels are asked.
    if (!Available() || !car || !TutorialRace::AnyWheelGrounded(*car)) co_return;
    if (form) form->ShowHint("SWIPE UP QUICKLY TO JUMP!");
    // Cleared before listening starts, so only a jump or swipe made during this hint can complete
    // it.
    jumped = false;
    swipeRatio = 0.0f;
    Listen(car);
    if (form) form->ShowQuicklySwipeUpHint();
    platform::Time::SetTimeScale(0.0f);
    const float swipeNeeded = setting->JumpHintCompleteRequiresMinPlayerScreenSwipeRatio();
    // Four ways out: the system is gone, the car jumped, the finish road is practically over, or
    // the swipe is long enough. With 0.25 needed, a swipe over a quarter of the screen height ends
    // the stop.
    auto jumpDone = [this, swipeNeeded] {
        return !Available() || jumped || TutorialRace::FinishRoadProgress() >= 0.99f || swipeRatio >= swipeNeeded;
    };
    co_await platform::WaitUntil(jumpDone);
    if (!Available()) co_return;
    if (form) form->HideHint();
    // Drags stop counting here; the StopListening in OnDisable then finds the flag cleared and
    // does nothing.
    StopListening();
    if (form) form->HideQuicklySwipeUpHint();
    platform::Time::SetTimeScale(1.0f);
    RemoveSelf();
}

void FirstLevelHintSystem::Listen(CarEntity* car) {
    // The flag keeps the handlers from being subscribed twice and tells StopListening whether
    // there is anything to undo.
    if (listening) return;
    listening = true;
    listenedCar = car;
    if (platform::EventComponent* events = Framework::EventComponent())
        events->Subscribe(OnPlayerDraggingEventArgs::UniqueId(),
                          EventHandler::Bind<&FirstLevelHintSystem::OnPlayerDragging>(this));
    if (car)
        car->SubscribeEntityInnerEvent(OnCarJumpInnerEventArgs::UniqueId(),
                                       EventHandler::Bind<&FirstLevelHintSystem::OnCarJumped>(this));
}

void FirstLevelHintSystem::StopListening() {
    if (!listening) return;
    listening = false;
    // Bound again from the same method and object, so it matches the handler that Listen
    // subscribed.
    const auto drag = EventHandler::Bind<&FirstLevelHintSystem::OnPlayerDragging>(this);
    // Unsubscribes only a handler that is still registered; the event component may also be gone
    // by now.
    if (platform::EventComponent* events = Framework::EventComponent();
        events && events->Check(OnPlayerDraggingEventArgs::UniqueId(), drag))
        events->Unsubscribe(OnPlayerDraggingEventArgs::UniqueId(), drag);
    // The reference reads as null once the car is destroyed, and then there is nothing to
    // unsubscribe from.
    if (CarEntity* car = listenedCar) {
        try {
            car->UnSubscribeEntityInnerEvent(OnCarJumpInnerEventArgs::UniqueId(),
                                             EventHandler::Bind<&FirstLevelHintSystem::OnCarJumped>(this));
        } catch (const std::exception&) {
            // The car went back to its pool, and its own events with it.
        }
    }
    listenedCar = nullptr;
}

void FirstLevelHintSystem::OnPlayerDragging(void*, const platform::GameEventArgs& e) {
    const platform::PointerEventData* pointer = static_cast<const OnPlayerDraggingEventArgs&>(e).PointerEventData();
    if (!pointer) return;
    const float dy = pointer->delta.y;
    // One continuous upward movement counts; any downward step starts again from nothing.
    if (dy < 0.0f) {
        swipeRatio = 0.0f;
    } else if (platform::Screen::Height() > 0) {
        // On a 2000 pixel screen, steps of 100 and 300 add 0.05 and 0.15 for a total of 0.2. A
        // step of 0 keeps the sum. Dividing by the height makes the needed swipe the same on every
        // resolution.
        swipeRatio += dy / static_cast<float>(platform::Screen::Height());
    }
}

void FirstLevelHintSystem::OnCarJumped(void*, const platform::GameEventArgs&) {
    jumped = true;
}

}  // namespace game
