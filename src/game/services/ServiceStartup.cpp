/*
 * Brings up the outside services in one coroutine, where a missing ad system or service container
 * throws and so ends the sequence at that step.
 */
#include "game/services/ServiceStartup.h"

#include <stdexcept>

#include "game/services/ServiceSettings.h"
#include "game/services/ads/AdvertisementSystem.h"
#include "platform/engine/Application.h"
#include "platform/services/LocalServices.h"
#include "platform/tasks/Waits.h"

namespace game {

platform::Task<> ServiceStartup::InitOutsideServicesAsync() {
    AdvertisementSystem* ads = AdvertisementSystem::Get();
    if (ads == nullptr) throw std::runtime_error("AdvertisementSystem is not created");
    // This does not wait for the ad SDK to be ready or for an ad to load: InitAsync sets up
    // loaders and handlers, and loading begins at OnSdkInitialized.
    co_await ads->InitAsync();

    platform::LocalServices* services = platform::LocalServices::Current();
    if (services == nullptr) throw std::runtime_error("no outside services");
    // Read before the wait below and used again after it, so the setting must stay in place until
    // then.
    const Setting::ReportSetting& report = ServiceSettings::Report();
    services->FirstAttribution().Init(report.AttributionDevKeyAndroid(), platform::Application::Identifier());
    services->FirstAttribution().Start();
    services->Social().Init();
    while (!services->Social().IsInitialized())
        co_await platform::Yield();
    services->SecondAttribution().Start({report.SecondAttributionAppTokenAndroid(),
                                         platform::SecondAttributionService::Environment::Production,
                                         platform::SecondAttributionService::LogLevel::Suppress});
}

}  // namespace game
