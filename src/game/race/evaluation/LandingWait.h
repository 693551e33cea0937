#pragma once

#include <functional>

#include "platform/tasks/Task.h"

namespace game {

// The wait at the end of a race for a car to land where it is paid (a score platform, the champion platform).
// A car may never come to rest (it rocks over a platform edge, or no platform lies under it), so the wait has a
// bound: true once `landed` holds (tested each frame, at once first), false when `timeoutSeconds` of game time
// have passed without it. A time-out that is not a positive number ends the wait at once.
class LandingWait {
public:
    static platform::Task<bool> UntilLandedAsync(std::function<bool()> landed, float timeoutSeconds);
};

}  // namespace game
