#pragma once

#include "platform/services/AdMediationService.h"
#include "platform/services/AnalyticsLog.h"
#include "platform/services/FirstAttributionService.h"
#include "platform/services/SecondAttributionService.h"
#include "platform/services/ServiceCallbackQueue.h"
#include "platform/services/SocialService.h"

namespace platform {

// The outside services of one running engine, as local stand-ins. The engine drains their callbacks once per
// frame in the input phase. The store is the platform's Application::OpenURL, which records the address.
class LocalServices {
public:
    LocalServices();
    ~LocalServices();
    LocalServices(const LocalServices&) = delete;
    LocalServices& operator=(const LocalServices&) = delete;

    // The services of the running engine (the last constructed and not yet destroyed), or null.
    static LocalServices* Current() { return current; }

    ServiceCallbackQueue& Callbacks() { return callbacks; }
    AnalyticsLog& Analytics() { return analytics; }
    AdMediationService& Ads() { return ads; }
    FirstAttributionService& FirstAttribution() { return firstAttribution; }
    SecondAttributionService& SecondAttribution() { return secondAttribution; }
    SocialService& Social() { return social; }

    // Delivers the due callbacks (the engine calls this once per frame).
    void Update() { callbacks.Drain(); }

private:
    static inline LocalServices* current = nullptr;
    LocalServices* previous = nullptr;
    ServiceCallbackQueue callbacks;
    AnalyticsLog analytics;
    AdMediationService ads{callbacks};
    FirstAttributionService firstAttribution{analytics};
    SecondAttributionService secondAttribution{analytics};
    SocialService social{callbacks, analytics};
};

}  // namespace platform
