#pragma once

#include <optional>
#include <string>

#include "platform/services/AnalyticsLog.h"

namespace platform {

class ServiceCallbackQueue;

// Local stand-in for the social service: initialised without callbacks, it reports itself initialised a few
// frames later (the launch waits for that); events are a name, an optional value to sum and parameters.
class SocialService {
public:
    static constexpr const char* kServiceName = "social";

    SocialService(ServiceCallbackQueue& queue, AnalyticsLog& log) : queue(queue), log(log) {}

    // Frames from Init until it reports itself initialised (at least 1); a negative count means never.
    void SetInitFrames(int frames) { initFrames = frames; }
    void NeverInitialize() { initFrames = -1; }

    void Init();
    bool IsInitialized() const { return initialized; }

    void LogEvent(const std::string& eventName, std::optional<double> valueToSum, const AnalyticsParameters& values);
    const std::optional<double>& LastValueToSum() const { return lastValueToSum; }

private:
    ServiceCallbackQueue& queue;
    AnalyticsLog& log;
    int initFrames = 1;
    bool initStarted = false;
    bool initialized = false;
    std::optional<double> lastValueToSum;
};

}  // namespace platform
