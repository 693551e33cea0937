/*
 * Stores the start configuration and passes tracked events, identified by token, to the shared
 * analytics log.
 */
#include "platform/services/SecondAttributionService.h"

#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"

namespace platform {

void SecondAttributionService::Start(const Config& c) {
    config = c;
    started = true;
    // Suppress silences only this message; events are still logged.
    if (config.logLevel != LogLevel::Suppress)
        Debug::Log("attribution2: started (app token of " + std::to_string(c.appToken.size()) + " characters)");
}

void SecondAttributionService::TrackEvent(const Event& event) {
    // The started flag is recorded, not checked.
    log.Append(AnalyticsRecord{kServiceName, event.Token(), event.CallbackParameters(), started, Time::FrameCount()});
}

}  // namespace platform
