/*
 * Declares a token-based attribution service: a caller starts it with a Config, builds an Event,
 * adds parameters to it and hands it to TrackEvent, which writes to the shared log.
 */
#pragma once

#include <string>

#include "platform/services/AnalyticsLog.h"

namespace platform {

// Local stand-in for the second attribution service: started with an app token and an environment; events are
// identified by tokens and carry callback parameters.
class SecondAttributionService {
public:
    // Stored in each record, so passing it to AnalyticsLog::RecordsOf picks out this service's
    // events.
    static constexpr const char* kServiceName = "attribution2";

    enum class Environment { Sandbox, Production };
    enum class LogLevel { Verbose, Info, Warn, Error, Suppress };

    struct Config {
        std::string appToken;
        Environment environment = Environment::Sandbox;
        LogLevel logLevel = LogLevel::Info;
    };

    class Event {
    public:
        explicit Event(std::string token) : token(std::move(token)) {}
        void AddCallbackParameter(const std::string& key, const std::string& value) {
            // Repeated keys are kept as separate pairs here, in the order added.
            callbackParameters.emplace_back(key, value);
        }
        const std::string& Token() const { return token; }
        const AnalyticsParameters& CallbackParameters() const { return callbackParameters; }

    private:
        std::string token;
        AnalyticsParameters callbackParameters;
    };

    explicit SecondAttributionService(AnalyticsLog& log) : log(log) {}

    void Start(const Config& config);
    bool IsStarted() const { return started; }
    // Before Start this returns the defaults: no token, Sandbox and Info.
    const Config& StartConfig() const { return config; }

    void TrackEvent(const Event& event);

private:
    // Held by reference, so the log must outlive this service.
    AnalyticsLog& log;
    Config config;
    bool started = false;
};

}  // namespace platform
