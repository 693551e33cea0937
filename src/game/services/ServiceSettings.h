#pragma once

#include <memory>

#include "game/data/settings/AdvertisementSetting.h"
#include "game/data/settings/ReportSetting.h"

namespace game {

// Where the ad and analytics code finds its two settings assets: the ones start-up loaded, or, before loading
// and without the assets, newly created ones (every default, empty keys). Set... puts others in front (tests).
class ServiceSettings {
public:
    static const Setting::AdvertisementSetting& Advertisement();
    static const Setting::ReportSetting& Report();
    static void SetAdvertisement(std::shared_ptr<const Setting::AdvertisementSetting> setting);
    static void SetReport(std::shared_ptr<const Setting::ReportSetting> setting);
};

}  // namespace game
