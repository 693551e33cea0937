/*
 * Measures delays against a replaceable clock: OnSuspend records the start, then each Poll updates
 * the elapsed time and compares it with the duration.
 */
#include "platform/tasks/Waits.h"

namespace platform {

namespace {

DelayClock& Clock() {
    static DelayClock clock;
    return clock;
}

// An unset source reads as 0, so time stands still for it.
double Read(double (*source)()) {
    return source ? source() : 0.0;
}

}  // namespace

void SetDelayClock(const DelayClock& clock) {
    Clock() = clock;
}

namespace detail {

DelayWait::DelayWait(double seconds, DelayType t, CancellationToken token)
    : RunnerAwaitable(std::move(token)), duration(seconds), type(t) {}

void DelayWait::OnSuspend() {
    elapsed = 0.0;
    realtimeStart = Read(Clock().realtimeSinceStartup);
}

bool DelayWait::Poll() {
    switch (type) {
        case DelayType::DeltaTime:
            elapsed += Read(Clock().deltaTime);
            break;
        case DelayType::UnscaledDeltaTime:
            elapsed += Read(Clock().unscaledDeltaTime);
            break;
        case DelayType::Realtime:
            elapsed = Read(Clock().realtimeSinceStartup) - realtimeStart;
            break;
    }
    // Ten deltas of 0.1 add up to just under 1.0; the tolerance lets them end a one-second delay
    // without an extra update.
    return elapsed >= duration - kDelayTolerance;
}

}  // namespace detail

}  // namespace platform
