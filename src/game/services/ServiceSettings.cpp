/*
 * Resolves each of the two settings in a fixed order: the object put in a slot, then the loaded
 * asset, then a static default. The search runs again on each call, so the result can change once
 * loading finishes or a slot is set.
 */
#include "game/services/ServiceSettings.h"

#include "game/data/settings/SettingUtility.h"

namespace game {

namespace {
// A function-local static is built on first use, so the slot does not depend on initialisation
// order between source files.
std::shared_ptr<const Setting::AdvertisementSetting>& AdvertisementSlot() {
    static std::shared_ptr<const Setting::AdvertisementSetting> slot;
    return slot;
}
std::shared_ptr<const Setting::ReportSetting>& ReportSlot() {
    static std::shared_ptr<const Setting::ReportSetting> slot;
    return slot;
}
}  // namespace

const Setting::AdvertisementSetting& ServiceSettings::Advertisement() {
    static const Setting::AdvertisementSetting defaults;
    if (const auto& slot = AdvertisementSlot()) return *slot;
    if (const auto* loaded = Utility::SettingUtility::AdvertisementSetting()) return *loaded;
    return defaults;
}

const Setting::ReportSetting& ServiceSettings::Report() {
    static const Setting::ReportSetting defaults;
    if (const auto& slot = ReportSlot()) return *slot;
    if (const auto* loaded = Utility::SettingUtility::ReportSetting()) return *loaded;
    return defaults;
}

// Null empties the slot and brings back the loaded or default setting.
void ServiceSettings::SetAdvertisement(std::shared_ptr<const Setting::AdvertisementSetting> setting) {
    AdvertisementSlot() = std::move(setting);
}

void ServiceSettings::SetReport(std::shared_ptr<const Setting::ReportSetting> setting) {
    ReportSlot() = std::move(setting);
}

}  // namespace game
