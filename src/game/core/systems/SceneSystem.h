/*
 * Offers callback and awaited forms of scene loading and unloading on top of a single subscription
 * to the scene component. Requests carry pooled callback records that the events hand back, so no
 * table of pending scenes is kept. The subscription is made on enable and dropped on disable.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/core/systems/SystemBase.h"
#include "platform/engine/Object.h"
#include "platform/framework/ReferencePool.h"
#include "platform/framework/SceneComponent.h"
#include "platform/tasks/Task.h"

namespace game {

// Additive scene loads and unloads by scene name ("Game_Day"), through the framework's scene component.
class SceneSystem final : public SystemWithId<SceneSystem> {
public:
    // The functions for one load; each may be empty. Clear drops them so that a pooled record
    // keeps no captured objects alive.
    class LoadSceneCallbacks final : public platform::IReference {
    public:
        std::function<void()> onLoadComplete;
        std::function<void(const std::string& error)> onLoadFailure;
        std::function<void(float progress)> onLoadUpdate;
        void Clear() override {
            onLoadComplete = nullptr;
            onLoadFailure = nullptr;
            onLoadUpdate = nullptr;
        }
    };
    // A type separate from the load record, so that a dynamic_cast can tell the two apart.
    class UnloadSceneCallbacks final : public platform::IReference {
    public:
        std::function<void()> onUnloadSuccess;
        // Set only by the awaited unload.
        std::function<void(const std::string& sceneAssetName)> onUnloadFailed;
        void Clear() override {
            onUnloadSuccess = nullptr;
            onUnloadFailed = nullptr;
        }
    };

    void LoadScene(const std::string& sceneName, std::function<void()> onLoadComplete,
                   std::function<void(float)> onLoadUpdate);
    // The same, also told when the load fails (awaited loads use it).
    void LoadScene(const std::string& sceneName, std::function<void()> onLoadComplete,
                   std::function<void(float)> onLoadUpdate, std::function<void(const std::string&)> onLoadFailure);
    // An empty onComplete is allowed. A failed unload does not call it.
    void UnloadScene(const std::string& sceneName, std::function<void()> onComplete);
    // Completes once the scene is unloaded; fails when there is no such loaded scene.
    platform::Task<> UnloadSceneAsync(std::string sceneName);

    void OnEnable() override;
    void OnDisable() override;

private:
    // The wait ends when done is true or failure holds text; the latter is thrown as an error.
    struct UnloadWait {
        bool done = false;
        std::string failure;
    };
    // Static with self passed by value, because a member coroutine would hold only a bare this
    // pointer.
    static platform::Task<> UnloadSceneFlow(std::shared_ptr<SceneSystem> self, std::shared_ptr<UnloadWait> state);
    void OnLoadSceneSuccess(const platform::SceneComponent::LoadSceneSuccess& e);
    void OnLoadSceneFailure(const platform::SceneComponent::LoadSceneFailure& e);
    void OnLoadSceneUpdate(const platform::SceneComponent::LoadSceneUpdate& e);
    void OnUnloadSceneSuccess(const platform::SceneComponent::UnloadSceneSuccess& e);
    void OnUnloadSceneFailure(const platform::SceneComponent::UnloadSceneFailure& e);

    // Remembered so that OnDisable can tell whether the framework's component is still the same
    // one.
    platform::ObjectRef<platform::SceneComponent> subscribedTo;
    platform::SceneComponent::ListenerId listenerId = 0;
};

}  // namespace game
