#include "app/autoplay/AutoplayFinger.h"

#include <algorithm>
#include <cmath>

#include "game/car/CarEntity.h"
#include "game/car/wheels/CarWheelSizeControl.h"
#include "game/course/road/AiBehaviourPointWorld.h"
#include "game/data/settings/GameSetting.h"
#include "game/data/settings/SettingUtility.h"
#include "game/race/GameUtility.h"
#include "game/race/RaceRoadSystem.h"
#include "game/race/evaluation/RaceEvaluationSystemBase.h"
#include "game/race/inrace/InRaceBaseSystem.h"
#include "game/race/start/RaceStartHandleSystem.h"
#include "game/ui/UIUtility.h"
#include "game/ui/evaluation/FinaleRaceEvaluationForm.h"
#include "game/ui/evaluation/LuckyWheelButton.h"
#include "game/ui/evaluation/NormalRaceEvaluationForm.h"
#include "game/ui/evaluation/TimeAttackRaceEvaluationForm.h"
#include "game/ui/forms/AppScoreForm.h"
#include "game/ui/forms/ControlForm.h"
#include "game/ui/forms/TryCarForm.h"
#include "game/ui/forms/VipRewardForm.h"
#include "game/ui/garage/FunctionButtons.h"
#include "game/ui/garage/GarageForm.h"
#include "game/ui/tutorial/ControlHintForm.h"
#include "game/ui/tutorial/FirstLevelHintSystem.h"
#include "game/ui/tutorial/GuideForm.h"
#include "game/ui/tutorial/SecondLevelHintSystem.h"
#include "game/ui/tutorial/WheelScaleToSpeedHintForm.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Button.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/events/UIRaycaster.h"
#include "platform/ui/graphics/Text.h"

namespace app {

namespace {

using game::UIUtility;

// Frames between two taps: the time a person takes to read a form and reach a button.
constexpr int kTapCooldownFrames = 30;
// How far ahead of the car the driver reads the road, in seconds at the car's speed.
constexpr float kLookAheadSeconds = 0.35f;
// Open road when no mark says otherwise: small wheels are the fast ones.
constexpr float kOpenRoadWheelScale = 0.0f;
// How long a player watches the lucky wheel's pointer before tapping it, at most.
constexpr int kMaxWheelWatchFrames = 120;

// A mark whose best sizes are all but the largest asks for a jump (a quick growth at its start).
bool IsJumpMark(const game::AiBehaviourPointWorld& mark) {
    return mark.bestWheelScaleRange.min >= 0.9f;
}

std::optional<platform::Rect> VisibleRect(const platform::GameObject* target) {
    if (!target) return std::nullopt;
    for (const auto& t : platform::UIRaycaster::VisibleTargets()) {
        if (t.gameObject == target && t.hitAtCenter && t.interactable) return t.screenRect;
    }
    return std::nullopt;
}

template <class Form>
Form* OpenForm() {
    return UIUtility::IsFormOpened(Form::UniqueId()) ? UIUtility::GetForm<Form>(Form::UniqueId()) : nullptr;
}

const platform::GameObject* ObjectOf(const platform::Component* c) {
    return c ? c->gameObject() : nullptr;
}

game::CarWheelSizeControl* WheelSizeOf(game::CarEntity* car) {
    return car ? dynamic_cast<game::CarWheelSizeControl*>(car->GetComponent(game::CarWheelSizeControl::UniqueId()))
               : nullptr;
}

}  // namespace

bool TapControl(const platform::GameObject* control) {
    std::optional<platform::Rect> rect = VisibleRect(control);
    if (!rect) return false;
    // Not the steering finger's pointer: a tap never ends a slide.
    platform::EventSystem::InjectPointerDown(7, rect->center());
    platform::EventSystem::InjectPointerUp(7, rect->center());
    return true;
}

bool TapControlOrInside(const platform::GameObject* control) {
    if (!control) return false;
    if (TapControl(control)) return true;
    for (const auto& t : platform::UIRaycaster::VisibleTargets()) {
        if (!t.gameObject || !t.hitAtCenter || !t.interactable) continue;
        if (t.gameObject->transform()->IsChildOf(control->transform())) return TapControl(t.gameObject);
    }
    return false;
}

bool AutoplayFinger::ParseWheelStyle(const std::string& name, WheelStyle& style) {
    if (name == "road") {
        style = WheelStyle::Road;
    } else if (name == "smallest") {
        style = WheelStyle::Smallest;
    } else if (name == "largest") {
        style = WheelStyle::Largest;
    } else {
        return false;
    }
    return true;
}

void AutoplayFinger::Update() {
    if (cooldownFrames > 0) --cooldownFrames;
    // A guide first: its mask covers everything but the control it points at.
    if (OpenForm<game::GuideForm>() && OpenForm<game::GuideForm>()->LiftedControl()) {
        Lift();
        // A form above the guide (the rating) is answered first.
        if (cooldownFrames == 0 && (TapGuide() || TapDecisionButtons())) cooldownFrames = kTapCooldownFrames;
        return;
    }
    // The race system stays through its end flow: once evaluated it may still ask to buy the lent car.
    const bool racing = game::InRaceBaseSystem::Get() != nullptr && game::RaceEvaluationSystemBase::Get() == nullptr &&
                        !UIUtility::IsFormOpened(game::TryCarForm::UniqueId());
    // The jump hint comes on the finish road, after the line that ends the race: it still wants its swipe.
    const game::ControlHintForm* hint = OpenForm<game::ControlHintForm>();
    const bool jumpHint =
        hint && hint->QuicklySwipeUpRootGameObject() && hint->QuicklySwipeUpRootGameObject()->ActiveSelf();
    if (racing || jumpHint || quickSwiping) {
        if (steering || jumpHint) Steer();
        return;
    }
    Lift();
    if (cooldownFrames > 0) return;
    if (!shopping) {
        if (auto* offer = OpenForm<game::TryCarForm>()) {
            if (TapControl(ObjectOf(offer->CloseButton()))) cooldownFrames = kTapCooldownFrames;
            return;
        }
        // Brought into the garage by the guide: straight back out, buying nothing more.
        if (auto* garage = OpenForm<game::GarageForm>()) {
            if (garage->FunctionButtons() && TapControl(ObjectOf(garage->FunctionButtons()->BackButton())))
                cooldownFrames = kTapCooldownFrames;
            return;
        }
    } else if (const EconomyFinger::Step step = economy.Update(); step != EconomyFinger::Step::Idle) {
        if (step == EconomyFinger::Step::Tapped) cooldownFrames = kTapCooldownFrames;
        return;
    }
    if (TapDecisionButtons() || TapTouchPadToStart()) cooldownFrames = kTapCooldownFrames;
}

bool AutoplayFinger::TapDecisionButtons() {
    if (auto* vip = OpenForm<game::VipRewardForm>()) return TapControl(ObjectOf(vip->CollectButton()));
    if (auto* rating = OpenForm<game::AppScoreForm>()) return TapControl(ObjectOf(rating->CancelText()));
    return TapResultForm();
}

void AutoplayFinger::DecideResultChoice() {
    bool ad = std::uniform_int_distribution<int>(0, 1)(random) == 1;
    // Never the same way three times running, so that a long run sees both.
    if (sameChoiceRun >= 2 && ad == lastChoiceAd) ad = !ad;
    sameChoiceRun = ad == lastChoiceAd ? sameChoiceRun + 1 : 1;
    lastChoiceAd = ad;
    wantsAd = ad;
    adTapped = false;
    watchFrames = std::uniform_int_distribution<int>(0, kMaxWheelWatchFrames)(random);
    ++(ad ? adChoices : plainChoices);
}

bool AutoplayFinger::TapResultForm() {
    const platform::GameObject* adControl = nullptr;
    const platform::GameObject* plainControl = nullptr;
    if (auto* result = OpenForm<game::NormalRaceEvaluationForm>()) {
        adControl = result->LuckyWheel() ? ObjectOf(result->LuckyWheel()->Button()) : nullptr;
        plainControl = ObjectOf(result->SkipText());
    } else if (auto* result = OpenForm<game::TimeAttackRaceEvaluationForm>()) {
        adControl = result->LuckyWheel() ? ObjectOf(result->LuckyWheel()->Button()) : nullptr;
        plainControl = ObjectOf(result->SkipText());
    } else if (auto* result = OpenForm<game::FinaleRaceEvaluationForm>()) {
        adControl = ObjectOf(result->AdButton());
        plainControl = ObjectOf(result->EnoughText());
    } else {
        resultFormOpen = false;
        return false;
    }
    if (!resultFormOpen) {
        resultFormOpen = true;
        DecideResultChoice();
    }
    if (wantsAd && !adTapped) {
        if (watchFrames > 0) {
            --watchFrames;
            return false;
        }
        adTapped = TapControl(adControl);
        return adTapped;
    }
    // The plain way, also once the ad way has brought nothing: while an ad plays, and after it paid, the text
    // cannot be tapped.
    return TapControl(plainControl);
}

bool AutoplayFinger::TapTouchPadToStart() {
    if (!game::RaceStartHandleSystem::Get()) return false;
    auto* pad = OpenForm<game::ControlForm>();
    return pad && TapControl(pad->TouchPadGameObject());
}

float AutoplayFinger::WantedWheelScale(const game::CarEntity& car) const {
    const game::RaceRoadSystem* road = game::RaceRoadSystem::Get();
    if (!road) return kOpenRoadWheelScale;
    platform::Vector3 position = car.transform()->Position();
    // A jump is made at the lip, not before: stay small up to the mark, then grow at once.
    const game::AiBehaviourPointWorld* here = road->GetActiveAiBehaviourPoint(position);
    if (here && IsJumpMark(*here)) return 1.0f;
    // Otherwise the driver reads the road as far ahead as the car will go in a moment.
    const float speed = car.Rigidbody() ? std::max(0.0f, car.Rigidbody()->Velocity().z) : 0.0f;
    position.z += speed * kLookAheadSeconds;
    const game::AiBehaviourPointWorld* mark = road->GetActiveAiBehaviourPoint(position);
    if (!mark || IsJumpMark(*mark)) return kOpenRoadWheelScale;
    // Within the best sizes: on small-wheel road the smallest is the fastest; on big-wheel road the middle keeps
    // room both ways for the bumps.
    const auto& best = mark->bestWheelScaleRange;
    return best.max <= 0.5f ? best.min : 0.5f * (best.min + best.max);
}

void AutoplayFinger::Steer() {
    game::CarEntity* car = game::GameUtility::GetCurrentPlayerCar();
    game::CarWheelSizeControl* wheels = WheelSizeOf(car);
    auto* pad = OpenForm<game::ControlForm>();
    float hinted = 0.0f;
    bool hold = false;
    bool quickSwipe = false;
    const bool asked = HintWheelScale(hinted, hold, quickSwipe);
    // The jump hint may come past the finish road's jump line, where the wheels no longer answer the finger.
    if (quickSwipe && pad) {
        if (!pressing) padRect = VisibleRect(pad->TouchPadGameObject());
        QuickSwipeUp();
        return;
    }
    if (quickSwiping) {
        // The jump hint is over: start the steering finger again.
        Lift();
        return;
    }
    if (!car || !wheels || !pad) {
        Lift();
        return;
    }
    // The pad stays where it is for the whole race: look for it when the finger goes down.
    if (!pressing) padRect = VisibleRect(pad->TouchPadGameObject());
    if (!padRect) return;
    switch (wheelStyle) {
        case WheelStyle::Road:
            targetWheelScale = WantedWheelScale(*car);
            break;
        case WheelStyle::Smallest:
            targetWheelScale = 0.0f;
            break;
        case WheelStyle::Largest:
            targetWheelScale = 1.0f;
            break;
    }
    if (asked) targetWheelScale = hinted;

    if (!pressing) {
        // Down in the middle of the pad, then a short sideways slide to start dragging without sizing.
        fingerPosition = padRect->center();
        pressX = fingerPosition.x;
        platform::EventSystem::InjectPointerDown(kPointer, fingerPosition);
        pressing = true;
        dragging = false;
        return;
    }
    if (!dragging) {
        const float threshold = platform::EventSystem::Current()
                                    ? static_cast<float>(platform::EventSystem::Current()->PixelDragThreshold())
                                    : 10.0f;
        fingerPosition.x = pressX + threshold + 2.0f;
        platform::EventSystem::InjectPointerMove(kPointer, fingerPosition);
        dragging = true;
        commandedWheelScale = wheels->CurrentWheelScaleNormalize();
        return;
    }
    if (hold && !asked) return;

    // The pad turns the finger's speed into a change of size: screen heights per second, times the drag speed,
    // over the drag span. Slide just enough this frame to reach the wanted size. The wheels show a slide a frame
    // or two later, so the finger goes by where it has slid to, as a player does, not by what the wheels show yet.
    const game::Setting::GameSetting* setting = game::Utility::SettingUtility::GameSetting();
    const float span = setting->DragScreenHeightRatio() * static_cast<float>(platform::Screen::Height());
    const float dt = static_cast<float>(platform::Time::UnscaledDeltaTime());
    if (span <= 0.0f || setting->ScreenDragSpeed() <= 0.0f || dt <= 0.0f) return;
    const float error = targetWheelScale - commandedWheelScale;
    if (std::fabs(error) < 0.01f) return;
    const float dy = error * span * dt / setting->ScreenDragSpeed();
    const float y = std::clamp(fingerPosition.y + dy, padRect->yMin() + 1.0f, padRect->yMax() - 1.0f);
    commandedWheelScale =
        std::clamp(commandedWheelScale + setting->ScreenDragSpeed() * ((y - fingerPosition.y) / span) / dt, 0.0f, 1.0f);
    fingerPosition.y = y;
    platform::EventSystem::InjectPointerMove(kPointer, fingerPosition);
}

bool AutoplayFinger::TapGuide() {
    const game::GuideForm* guide = OpenForm<game::GuideForm>();
    const platform::RectTransform* lifted = guide ? guide->LiftedControl() : nullptr;
    if (!lifted || !TapControlOrInside(lifted->gameObject())) return false;
    economy.NoteGuideTap();
    return true;
}

bool AutoplayFinger::HintWheelScale(float& wanted, bool& hold, bool& quickSwipe) const {
    hold = false;
    quickSwipe = false;
    const game::ControlHintForm* hint = OpenForm<game::ControlHintForm>();
    auto shown = [](const platform::GameObject* root) { return root && root->ActiveSelf(); };
    if (hint && shown(hint->QuicklySwipeUpRootGameObject())) {
        quickSwipe = true;
        return true;
    }
    if (hint && shown(hint->SwipeUpRootGameObject())) {
        wanted = 0.8f;
        return true;
    }
    if (hint && shown(hint->SwipeDownRootGameObject())) {
        wanted = 0.0f;
        return true;
    }
    // Level 1's lessons are not over: a new player leaves the wheels as they are until asked.
    hold = game::FirstLevelHintSystem::Get() != nullptr;
    // Level 2 before its meter: the new player still trusts big wheels, the size level 1 ended on.
    if (!game::SecondLevelHintSystem::Get())
        meterSeen = false;
    else if (OpenForm<game::WheelScaleToSpeedHintForm>())
        meterSeen = true;
    if (game::SecondLevelHintSystem::Get() && !meterSeen) {
        wanted = 1.0f;
        return true;
    }
    return false;
}

void AutoplayFinger::QuickSwipeUp() {
    if (!padRect) return;
    const float height = static_cast<float>(platform::Screen::Height());
    if (!quickSwiping) {
        // Lift, then down again low on the pad: the swipe must go up a long way in one movement.
        if (pressing) {
            Lift();
            return;
        }
        fingerPosition = {padRect->center().x, std::max(padRect->yMin() + 1.0f, padRect->center().y - 0.2f * height)};
        platform::EventSystem::InjectPointerDown(kPointer, fingerPosition);
        pressing = true;
        dragging = true;
        quickSwiping = true;
        return;
    }
    fingerPosition.y = std::min(fingerPosition.y + 0.06f * height, padRect->yMax() - 1.0f);
    platform::EventSystem::InjectPointerMove(kPointer, fingerPosition);
}

void AutoplayFinger::Lift() {
    if (!pressing) return;
    platform::EventSystem::InjectPointerUp(kPointer, fingerPosition);
    pressing = false;
    dragging = false;
    quickSwiping = false;
}

}  // namespace app
