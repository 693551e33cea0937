#pragma once

#include <optional>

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

// Taps the centre of a control as a finger would (down and up; the click lands in the next frame's input step).
// False, and nothing touched, when the control is hidden, covered or not interactable.
bool TapControl(const platform::GameObject* control);

// Plays the game through the touch screen as a person would, from what a person can see: the open forms and
// their controls, the car on the course and the road ahead. One call per frame, after the frame has run.
//
// - A form that asks for a decision gets its obvious tap (collect the daily reward, take the race reward, not
//   now to the rating).
// - A level waiting for the first touch gets a tap on the touch pad.
// - During the race one finger stays on the pad and slides up and down to give the wheels the size the road
//   ahead needs: small on open road, big for ramps, gaps, water and mud, growing quickly from small to big (a
//   jump) where the road asks for one.
class AutoplayFinger {
public:
    void Update();

    // Off: the finger starts races and taps the forms but never swipes during a race (a player who lets the car
    // drive itself).
    void SetSteering(bool on) { steering = on; }

    // The wheel size the finger wants now, 0..1 (diagnostics, tests).
    float TargetWheelScale() const { return targetWheelScale; }

private:
    bool TapDecisionButtons();
    bool TapTouchPadToStart();
    void Steer();
    void Lift();
    float WantedWheelScale(const game::CarEntity& car) const;

    static constexpr int kPointer = 0;

    EconomyFinger economy;
    bool steering = true;
    int cooldownFrames = 0;  // a person needs a moment between taps
    bool pressing = false;   // the steering finger is on the pad
    bool dragging = false;   // and has moved far enough to drag
    platform::Vector2 fingerPosition;
    std::optional<platform::Rect> padRect;
    float pressX = 0.0f;
    float targetWheelScale = 0.0f;
    float commandedWheelScale = 0.0f;  // the size the finger's slides have asked for so far
};

}  // namespace app
