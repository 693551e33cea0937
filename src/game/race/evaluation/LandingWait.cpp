#include "game/race/evaluation/LandingWait.h"

#include <utility>

#include "platform/engine/Time.h"
#include "platform/tasks/Waits.h"

namespace game {

platform::Task<bool> LandingWait::UntilLandedAsync(std::function<bool()> landed, float timeoutSeconds) {
    double waited = 0.0;
    while (!landed()) {
        // Written so that a NaN time-out ends the wait too.
        if (!(waited < timeoutSeconds)) co_return false;
        co_await platform::Yield();
        waited += platform::Time::DeltaTime();
    }
    co_return true;
}

}  // namespace game
