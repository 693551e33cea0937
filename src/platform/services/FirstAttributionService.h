#pragma once

#include <string>

#include "platform/services/AnalyticsLog.h"

namespace platform {

// Local stand-in for the first attribution service: initialised with a developer key and the application's
// identifier, then started; events are name plus string parameters.
class FirstAttributionService {
public:
    static constexpr const char* kServiceName = "attribution";

    explicit FirstAttributionService(AnalyticsLog& log) : log(log) {}

    void Init(const std::string& devKey, const std::string& appId);
    void Start();
    bool IsInitialized() const { return initialized; }
    bool IsStarted() const { return started; }
    const std::string& DevKey() const { return devKey; }
    const std::string& AppId() const { return appId; }

    // An event sent before Start is kept and flagged, so a wrong start-up order shows.
    void SendEvent(const std::string& eventName, const AnalyticsParameters& values);

private:
    AnalyticsLog& log;
    std::string devKey;
    std::string appId;
    bool initialized = false;
    bool started = false;
};

}  // namespace platform
