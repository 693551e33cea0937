/*
 * Loads and unloads scenes through the framework's scene component and routes its events back to
 * whoever asked. The caller's functions sit in a pooled record passed as user data; the final
 * event calls them and then releases the record, while progress events leave it in place. An
 * awaited unload shares a small state object between its callbacks and a waiting coroutine.
 */
#include "game/core/systems/SceneSystem.h"

#include <stdexcept>

#include "game/core/Framework.h"
#include "game/core/utility/AssetPathUtility.h"
#include "platform/tasks/Waits.h"

namespace game {

namespace {
template <class Record>
Record* RecordOf(void* userData) {
    // The void pointer must hold an IReference. Null or a record of the other type gives null, so
    // a handler skips events that are not its own.
    return userData ? dynamic_cast<Record*>(static_cast<platform::IReference*>(userData)) : nullptr;
}
}  // namespace

void SceneSystem::OnEnable() {
    subscribedTo = Framework::SceneComponent();
    if (!subscribedTo) return;
    // The callbacks are matched by position, so their order matters. The returned id is what
    // OnDisable needs to unsubscribe.
    listenerId = subscribedTo->Subscribe({
        [this](const auto& e) { OnLoadSceneSuccess(e); },
        [this](const auto& e) { OnLoadSceneFailure(e); },
        [this](const auto& e) { OnLoadSceneUpdate(e); },
        [this](const auto& e) { OnUnloadSceneSuccess(e); },
        [this](const auto& e) { OnUnloadSceneFailure(e); },
    });
}

void SceneSystem::OnDisable() {
    SystemBase::OnDisable();
    // Removes only this listener, and only if the framework still holds the component that issued
    // the id.
    if (subscribedTo && subscribedTo == Framework::SceneComponent()) subscribedTo->Unsubscribe(listenerId);
    subscribedTo = nullptr;
}

void SceneSystem::LoadScene(const std::string& sceneName, std::function<void()> onLoadComplete,
                            std::function<void(float)> onLoadUpdate) {
    // With no failure callback, a failed load only releases its record here.
    LoadScene(sceneName, std::move(onLoadComplete), std::move(onLoadUpdate), nullptr);
}

void SceneSystem::LoadScene(const std::string& sceneName, std::function<void()> onLoadComplete,
                            std::function<void(float)> onLoadUpdate,
                            std::function<void(const std::string&)> onLoadFailure) {
    platform::SceneComponent* scenes = Framework::SceneComponent();
    // Without a scene component the call returns and none of the callbacks run.
    if (!scenes) return;
    auto* record = platform::ReferencePool::Acquire<LoadSceneCallbacks>();
    record->onLoadComplete = std::move(onLoadComplete);
    record->onLoadUpdate = std::move(onLoadUpdate);
    record->onLoadFailure = std::move(onLoadFailure);
    scenes->LoadScene(AssetPathUtility::GetSceneAssetPath(sceneName), 0, static_cast<platform::IReference*>(record));
}

void SceneSystem::UnloadScene(const std::string& sceneName, std::function<void()> onComplete) {
    platform::SceneComponent* scenes = Framework::SceneComponent();
    if (!scenes) return;
    const std::string path = AssetPathUtility::GetSceneAssetPath(sceneName);
    if (!onComplete) {
        // Null user data makes both unload handlers return early, so no record is taken from the
        // pool.
        scenes->UnloadScene(path, nullptr);
        return;
    }
    auto* record = platform::ReferencePool::Acquire<UnloadSceneCallbacks>();
    record->onUnloadSuccess = std::move(onComplete);
    scenes->UnloadScene(path, static_cast<platform::IReference*>(record));
}

platform::Task<> SceneSystem::UnloadSceneAsync(std::string sceneName) {
    // The request goes out before the coroutine is created. An event fired during the call is
    // therefore already noted in the state when the wait first looks.
    auto state = std::make_shared<UnloadWait>();
    platform::SceneComponent* scenes = Framework::SceneComponent();
    if (!scenes) {
        // With no scene component there is nothing to wait for, so the unload counts as done.
        state->done = true;
    } else {
        auto* record = platform::ReferencePool::Acquire<UnloadSceneCallbacks>();
        record->onUnloadSuccess = [state] { state->done = true; };
        record->onUnloadFailed = [state](const std::string& path) {
            state->failure = path + ": the scene is not loaded";
        };
        scenes->UnloadScene(AssetPathUtility::GetSceneAssetPath(sceneName), static_cast<platform::IReference*>(record));
    }
    // The shared pointer to this system moves into the coroutine and keeps the system alive until
    // the wait ends.
    return UnloadSceneFlow(SharedThis(this), std::move(state));
}

platform::Task<> SceneSystem::UnloadSceneFlow(std::shared_ptr<SceneSystem> self, std::shared_ptr<UnloadWait> state) {
    // The raw pointer stays valid during the wait because the coroutine's own state parameter
    // holds the object.
    UnloadWait* s = state.get();
    // Failure is recognised by its text, which is never empty: the callback appends a fixed ending
    // even to an empty path.
    auto finished = [s] { return s->done || !s->failure.empty(); };
    co_await platform::WaitUntil(finished);
    if (!state->failure.empty()) throw std::runtime_error(state->failure);
    (void)self;
}

void SceneSystem::OnLoadSceneSuccess(const platform::SceneComponent::LoadSceneSuccess& e) {
    auto* record = RecordOf<LoadSceneCallbacks>(e.userData);
    if (!record) return;
    // Runs while the record is still taken, so a load started inside the callback gets a different
    // one.
    if (record->onLoadComplete) record->onLoadComplete();
    platform::ReferencePool::Release(record);
}

void SceneSystem::OnLoadSceneFailure(const platform::SceneComponent::LoadSceneFailure& e) {
    auto* record = RecordOf<LoadSceneCallbacks>(e.userData);
    if (!record) return;
    if (record->onLoadFailure) record->onLoadFailure(e.errorMessage);
    platform::ReferencePool::Release(record);
}

void SceneSystem::OnLoadSceneUpdate(const platform::SceneComponent::LoadSceneUpdate& e) {
    auto* record = RecordOf<LoadSceneCallbacks>(e.userData);
    // The record is not released here, since the success or failure event still needs it.
    if (record && record->onLoadUpdate) record->onLoadUpdate(e.progress);
}

void SceneSystem::OnUnloadSceneSuccess(const platform::SceneComponent::UnloadSceneSuccess& e) {
    auto* record = RecordOf<UnloadSceneCallbacks>(e.userData);
    if (!record) return;
    if (record->onUnloadSuccess) record->onUnloadSuccess();
    platform::ReferencePool::Release(record);
}

void SceneSystem::OnUnloadSceneFailure(const platform::SceneComponent::UnloadSceneFailure& e) {
    // Only awaited unloads listen for failures; plain unloads stay silent as before.
    auto* record = RecordOf<UnloadSceneCallbacks>(e.userData);
    if (!record) return;
    if (record->onUnloadFailed) record->onUnloadFailed(e.sceneAssetName);
    platform::ReferencePool::Release(record);
}

}  // namespace game
