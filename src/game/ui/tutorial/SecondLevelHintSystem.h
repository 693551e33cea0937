#pragma once

#include "game/core/systems/SystemBase.h"
#include "platform/engine/Object.h"
#include "platform/engine/routines/Routine.h"

namespace game {

class ControlHintForm;

// Level 2's lessons over one stretch of the course: the meter that reads the wheel size as a speed, and one stop
// with "swipe down" when a computer car is ahead. Removal stops both, restarts time and closes the hint form.
class SecondLevelHintSystem final : public SystemWithId<SecondLevelHintSystem> {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    platform::Routine WheelScaleToSpeedHintCoroutine();
    platform::Routine SwipeDownHintCoroutine();

    platform::Routine wheelScaleToSpeedHintCoroutine;
    platform::Routine swipeDownHintCoroutine;
    platform::ObjectRef<ControlHintForm> controlHintForm;
    bool formKept = false;
};

}  // namespace game
