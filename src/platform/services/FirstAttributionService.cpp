/*
 * Holds the attribution set-up state and forwards events to the shared analytics log.
 */
#include "platform/services/FirstAttributionService.h"

#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"

namespace platform {

void FirstAttributionService::Init(const std::string& key, const std::string& id) {
    devKey = key;
    appId = id;
    initialized = true;
    Debug::Log("attribution: initialised for " + id + " (developer key of " + std::to_string(key.size()) +
               " characters)");
}

void FirstAttributionService::Start() {
    // Calling this before Init leaves the service unstarted, and Init does not start it
    // afterwards, so Start must be called again.
    started = initialized;
}

void FirstAttributionService::SendEvent(const std::string& eventName, const AnalyticsParameters& values) {
    log.Append(AnalyticsRecord{kServiceName, eventName, values, started, Time::FrameCount()});
}

}  // namespace platform
