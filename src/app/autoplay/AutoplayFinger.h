#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string>

#include "app/autoplay/EconomyFinger.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"

namespace game {
class CarEntity;
}

namespace platform {
class GameObject;
}

namespace app {

// Taps a control or the first tappable thing inside it (a list row's own tap target), as TapControl does.
bool TapControlOrInside(const platform::GameObject* control);

// Taps the centre of a control as a finger would (down and up; the click lands in the next frame's input step).
// False, and nothing touched, when the control is hidden, covered or not interactable.
bool TapControl(const platform::GameObject* control);

// Plays the game through the touch screen as a person would, from what a person can see: the open forms and
// their controls, the car on the course and the road ahead. One call per frame, after the frame has run.
//
// - A form that asks for a decision gets its obvious tap (collect the daily reward, not now to the rating).
// - A result form gets one of its two ways out, chosen by the run's seed so that a long run takes both: the lucky
//   wheel (a tap stops the pointer, a rewarded ad multiplies the reward) or the finale's ad button, or the plain
//   "IS ENOUGH". When the ad way brings nothing (no ad ready, or the ad was closed early) it takes the plain one.
// - A level waiting for the first touch gets a tap on the touch pad.
// - During the race one finger stays on the pad and slides up and down to give the wheels the size the road
//   ahead needs: small on open road, big for ramps, gaps, water and mud, growing quickly from small to big (a
//   jump) where the road asks for one.
// - Lessons are followed as a new player would: on level 1 the wheels keep their start size until a hint asks,
//   a stopped game gets the asked swipe (up, down, or quickly up for the jump), and a guide's lifted control gets
//   its tap.
class AutoplayFinger {
public:
    explicit AutoplayFinger(std::uint32_t seed = 1) : random(seed) {}
    // How the finger sizes the wheels during a race: from the road ahead, or held at one end all race (a lazy
    // player).
    enum class WheelStyle { Road, Smallest, Largest };

    void Update();

    void SetWheelStyle(WheelStyle style) { wheelStyle = style; }
    WheelStyle GetWheelStyle() const { return wheelStyle; }
    // "road", "smallest" or "largest"; false for anything else.
    static bool ParseWheelStyle(const std::string& name, WheelStyle& style);

    // Off: the finger starts races and taps the forms but never swipes during a race (a player who lets the car
    // drive itself).
    void SetSteering(bool on) { steering = on; }
    // Off: the finger never spends between races (no upgrade, no garage visit) and turns the lent car down, so that
    // a fixed range of levels is raced with the car the save gives.
    void SetShopping(bool on) { shopping = on; }

    // The wheel size the finger wants now, 0..1 (diagnostics, tests).
    float TargetWheelScale() const { return targetWheelScale; }
    // Result forms on which the finger went for the ad, and those it took as they were, so far.
    int AdChoices() const { return adChoices; }
    int PlainChoices() const { return plainChoices; }

private:
    bool TapDecisionButtons();
    // A result form is open: its way out, as decided when it opened. False when there was nothing to tap.
    bool TapResultForm();
    void DecideResultChoice();
    bool TapTouchPadToStart();
    void Steer();
    void Lift();
    // The lifted control of an open guide, tapped. False when no guide shows one.
    bool TapGuide();
    // The wheel size a shown hint asks for; false when no hint asks. `hold` is set while level 1's lessons want the
    // size kept.
    bool HintWheelScale(float& wanted, bool& hold, bool& quickSwipe) const;
    // One frame of the quick upward swipe the jump hint asks for: down at the bottom of the pad, then up fast.
    void QuickSwipeUp();
    float WantedWheelScale(const game::CarEntity& car) const;

    static constexpr int kPointer = 0;

    EconomyFinger economy;
    bool steering = true;
    bool shopping = true;
    WheelStyle wheelStyle = WheelStyle::Road;
    int cooldownFrames = 0;  // a person needs a moment between taps
    bool pressing = false;   // the steering finger is on the pad
    bool dragging = false;   // and has moved far enough to drag
    platform::Vector2 fingerPosition;
    std::optional<platform::Rect> padRect;
    float pressX = 0.0f;
    float targetWheelScale = 0.0f;
    float commandedWheelScale = 0.0f;  // the size the finger's slides have asked for so far
    mutable bool meterSeen = false;    // level 2's meter has shown in this race
    bool quickSwiping = false;         // the finger is in the jump hint's swipe, from the bottom of the pad

    // The result form on screen: which way out, how long to watch the pointer first, whether the ad way was tried.
    std::mt19937 random;
    bool resultFormOpen = false;
    bool wantsAd = false;
    bool adTapped = false;
    int watchFrames = 0;
    int sameChoiceRun = 0;
    bool lastChoiceAd = false;
    int adChoices = 0;
    int plainChoices = 0;
};

}  // namespace app
