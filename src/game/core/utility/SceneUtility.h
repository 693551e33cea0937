#pragma once

#include <functional>
#include <string>

#include "platform/tasks/Task.h"

namespace game {

// Static access to additive scene loads; does nothing (or completes at once) without the scene system.
class SceneUtility {
public:
    static void LoadScene(const std::string& sceneName, std::function<void()> onComplete,
                          std::function<void(float)> onLoadUpdate = nullptr);
    // Completes when the scene is loaded; fails with an error naming the scene file when the load fails.
    // `progress` receives each progress value. Without a scene system the load is not started and the task
    // never completes.
    static platform::Task<> LoadSceneAsync(std::string sceneName, std::function<void(float)> progress = nullptr);
    static void UnloadScene(const std::string& sceneName);
    static platform::Task<> UnloadSceneAsync(std::string sceneName);
};

}  // namespace game
