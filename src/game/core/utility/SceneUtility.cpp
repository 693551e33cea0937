/*
 * Passes scene loads and unloads on to the SceneSystem, which is looked up afresh in each call.
 * LoadSceneAsync turns the system's callbacks into a task through a CompletionSource, while
 * UnloadSceneAsync awaits the task the system itself returns.
 */
#include "game/core/utility/SceneUtility.h"

#include <stdexcept>

#include "game/core/systems/SceneSystem.h"
#include "platform/tasks/CompletionSource.h"

namespace game {

void SceneUtility::LoadScene(const std::string& sceneName, std::function<void()> onComplete,
                             std::function<void(float)> onLoadUpdate) {
    if (SceneSystem* system = SceneSystem::Get())
        system->LoadScene(sceneName, std::move(onComplete), std::move(onLoadUpdate));
}

platform::Task<> SceneUtility::LoadSceneAsync(std::string sceneName, std::function<void(float)> progress) {
    platform::CompletionSource<> source;
    if (SceneSystem* system = SceneSystem::Get()) {
        std::function<void(float)> update;
        // An empty `progress` leaves `update` empty too, instead of wrapping it in a lambda that
        // would throw when called.
        if (progress) update = [progress](float value) { progress(value); };
        // Both callbacks hold copies of `source` that lead to the same task, so either one settles
        // the await below.
        system->LoadScene(
            sceneName, [source] { source.TrySetResult(); }, std::move(update),
            [source](const std::string& error) {
                source.TrySetException(std::make_exception_ptr(std::runtime_error(error)));
            });
    }
    platform::Task<> loaded = source.Task();
    co_await loaded;
}

void SceneUtility::UnloadScene(const std::string& sceneName) {
    if (SceneSystem* system = SceneSystem::Get()) system->UnloadScene(sceneName, nullptr);
}

platform::Task<> SceneUtility::UnloadSceneAsync(std::string sceneName) {
    SceneSystem* system = SceneSystem::Get();
    if (!system) co_return;
    platform::Task<> unloaded = system->UnloadSceneAsync(std::move(sceneName));
    co_await unloaded;
}

}  // namespace game
