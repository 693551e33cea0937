#pragma once

#include <string>

#include "game/core/systems/SystemBase.h"
#include "platform/tasks/Task.h"

namespace game {

// Keeps one race scene loaded: the night scene on time-attack levels, the day scene otherwise.
class RaceSceneSystem final : public SystemWithId<RaceSceneSystem> {
public:
    static constexpr const char* DaySceneName = "Game_Day";
    static constexpr const char* NightSceneName = "Game_Night";

    void OnDisable() override;

    const std::string& CurrentLoadedSceneName() const { return currentLoadedSceneName; }
    bool IsNight() const { return currentLoadedSceneName == NightSceneName; }

    // Swaps the scene only when the current level needs the other one.
    platform::Task<> LoadSceneAsync();

private:
    std::string currentLoadedSceneName;
};

}  // namespace game
