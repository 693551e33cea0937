/*
 * Init posts a single callback that raises the initialised flag during a later drain, and each
 * logged event records that flag as it stood, with the frame count.
 */
#include "platform/services/SocialService.h"

#include "platform/engine/Time.h"
#include "platform/services/ServiceCallbackQueue.h"

namespace platform {

void SocialService::Init() {
    if (initStarted) return;
    initStarted = true;
    // The start is already marked, so later Init calls do nothing either.
    if (initFrames < 0) return;
    queue.PostAfterFrames(initFrames, [this] { initialized = true; });
}

void SocialService::LogEvent(const std::string& eventName, std::optional<double> valueToSum,
                             const AnalyticsParameters& values) {
    lastValueToSum = valueToSum;
    log.Append(AnalyticsRecord{kServiceName, eventName, values, initialized, Time::FrameCount()});
}

}  // namespace platform
