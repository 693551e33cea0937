/*
 * Hands out the loaded tuning settings as references, so callers need no null test of their own.
 * Each accessor fetches its pointer from SettingUtility at the time of the call and passes it
 * through one shared check, which throws when the pointer is null.
 */
#include "game/car/CarSettings.h"

#include <stdexcept>
#include <string>

#include "game/car/CarEntity.h"
#include "game/data/settings/AiSetting.h"
#include "game/data/settings/CarCommonPropertySetting.h"
#include "game/data/settings/CarSetting.h"
#include "game/data/settings/GameSetting.h"
#include "game/data/settings/SettingUtility.h"

namespace game {

namespace {

template <class T>
const T& Require(const T* setting, const char* name) {
    // The message ends with the name of the setting, which tells apart failures that all come from
    // this one line.
    if (!setting) throw std::runtime_error(std::string("配置未加载: ") + name);
    return *setting;
}

}  // namespace

const Setting::CarSetting& CarSettings::For(const CarEntity& car) {
    // Only the chosen side is looked up, so a player's car gets its setting even while the
    // computer's one is null, and the other way round.
    return car.IsPlayer() ? Require(Utility::SettingUtility::PlayerCarSetting(), "PlayerCarSetting")
                          : Require(Utility::SettingUtility::AiCarSetting(), "AiCarSetting");
}

const Setting::CarCommonPropertySetting& CarSettings::Common() {
    return Require(Utility::SettingUtility::CarCommonPropertySetting(), "CarCommonPropertySetting");
}

const Setting::GameSetting& CarSettings::Game() {
    return Require(Utility::SettingUtility::GameSetting(), "GameSetting");
}

const Setting::AiSetting& CarSettings::Ai() {
    return Require(Utility::SettingUtility::AiSetting(), "AiSetting");
}

}  // namespace game
