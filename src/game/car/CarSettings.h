#pragma once

namespace game::Setting {
class AiSetting;
class CarCommonPropertySetting;
class CarSetting;
class GameSetting;
}  // namespace game::Setting

namespace game {

class CarEntity;

// The tuning assets the car components read; loaded at start-up, so a missing one is a start-up fault.
class CarSettings {
public:
    // The player's or the computer's instance, by the car's player flag.
    static const Setting::CarSetting& For(const CarEntity& car);
    static const Setting::CarCommonPropertySetting& Common();
    static const Setting::GameSetting& Game();
    static const Setting::AiSetting& Ai();
};

}  // namespace game
