#include "platform/engine/Time.h"

#include "platform/engine/Clock.h"

namespace platform {

double Time::RealtimeSinceStartup() { return clock ? clock->WallTime() : 0.0; }

double Time::NowUnixTime() { return clock ? clock->UnixTime() : 0.0; }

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
