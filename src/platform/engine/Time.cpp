/*
 * Reads real and calendar time through the clock given to Reset, with 0 while there is none, and
 * hands the tasks' delays their time readers.
 */
#include "platform/engine/Time.h"

#include "platform/engine/Clock.h"
#include "platform/tasks/Waits.h"

namespace platform {

double Time::RealtimeSinceStartup() {
    return clock ? clock->WallTime() : 0.0;
}

namespace {

// Wherever Time is linked in, the tasks' delays count its times.
[[maybe_unused]] const bool delayClockSet = [] {
    // Runs during static initialisation; the readers look at Time only when called, so the clock
    // can be set later.
    SetDelayClock({[]() -> double { return Time::DeltaTime(); }, []() -> double { return Time::UnscaledDeltaTime(); },
                   []() -> double { return Time::RealtimeSinceStartup(); }});
    return true;
}();

}  // namespace

double Time::NowUnixTime() {
    return clock ? clock->UnixTime() : 0.0;
}

void Time::Reset(IClock* c) {
    clock = c;
    deltaTime = 0.0f;
    unscaledDeltaTime = 0.0f;
    timeScale = 1.0f;
    elapsed = 0.0;
    unscaledElapsed = 0.0;
    frameCount = 0;
    inFixedStep = false;
}

}  // namespace platform
