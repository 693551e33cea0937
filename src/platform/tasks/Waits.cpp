#include "platform/tasks/Waits.h"

#include "platform/engine/Time.h"

namespace platform::detail {

DelayWait::DelayWait(double seconds, DelayType t, CancellationToken token)
    : RunnerAwaitable(std::move(token)), duration(seconds), type(t) {}

void DelayWait::OnSuspend() {
    elapsed = 0.0;
    realtimeStart = Time::RealtimeSinceStartup();
}

bool DelayWait::Poll() {
    switch (type) {
        case DelayType::DeltaTime:
            elapsed += Time::DeltaTime();
            break;
        case DelayType::UnscaledDeltaTime:
            elapsed += Time::UnscaledDeltaTime();
            break;
        case DelayType::Realtime:
            elapsed = Time::RealtimeSinceStartup() - realtimeStart;
            break;
    }
    return elapsed >= duration - kDelayTolerance;
}

}  // namespace platform::detail
