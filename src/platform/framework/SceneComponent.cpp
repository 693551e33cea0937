/*
 * Queues scene loads and unloads and carries them out one after another in FrameworkUpdate.
 * Complete does the work for one request: it loads the asset, builds a world scene from it and
 * records the pair, or takes such a pair apart again. Results reach the subscribers through
 * Announce, as does the progress of loads still waiting.
 */
#include "platform/framework/SceneComponent.h"

#include <algorithm>
#include <filesystem>

#include "platform/assets/AssetStore.h"
#include "platform/assets/SceneAsset.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"

namespace platform {

SceneComponent::ListenerId SceneComponent::Subscribe(Listeners l) {
    listeners.emplace_back(nextListenerId, std::move(l));
    return nextListenerId++;
}

void SceneComponent::Unsubscribe(ListenerId id) {
    listeners.erase(std::remove_if(listeners.begin(), listeners.end(), [id](auto& p) { return p.first == id; }),
                    listeners.end());
}

template <class Event, class Member>
void SceneComponent::Announce(Member member, const Event& e) {
    // Handlers may subscribe or unsubscribe while being called: walk a copy.
    auto current = listeners;
    // A handler removed during this walk is still called for this event, and one added during it
    // first hears the next event.
    for (auto& [id, l] : current)
        if (l.*member) (l.*member)(e);
}

void SceneComponent::LoadScene(const std::string& sceneAssetName, int, void* userData) {
    const std::int64_t frame = Time::FrameCount();
    queue.push_back({true, sceneAssetName, userData, frame, frame + latencyFrames, Time::UnscaledTime()});
}

void SceneComponent::UnloadScene(const std::string& sceneAssetName, void* userData) {
    const std::int64_t frame = Time::FrameCount();
    queue.push_back({false, sceneAssetName, userData, frame, frame + latencyFrames, Time::UnscaledTime()});
}

bool SceneComponent::SceneIsLoaded(const std::string& sceneAssetName) const {
    return GetScene(sceneAssetName);
}

Scene* SceneComponent::GetScene(const std::string& sceneAssetName) const {
    for (const Loaded& l : loaded)
        if (l.sceneAssetName == sceneAssetName) return l.scene;
    return nullptr;
}

void SceneComponent::Complete(const Request& request) {
    auto it = std::find_if(loaded.begin(), loaded.end(),
                           [&](const Loaded& l) { return l.sceneAssetName == request.sceneAssetName; });
    if (!request.load) {
        if (it == loaded.end()) {
            Announce(&Listeners::unloadFailure, UnloadSceneFailure{request.sceneAssetName, request.userData});
            return;
        }
        // The entry leaves the list before anything is torn down, so GetScene no longer returns
        // the scene by the time listeners hear of the unload. The moved copy keeps the asset
        // pointer alive until its count is given back.
        Loaded gone = std::move(*it);
        loaded.erase(it);
        if (World* world = World::Current()) world->UnloadScene(gone.scene);
        AssetStore::Unload(gone.asset.get());
        Announce(&Listeners::unloadSuccess, UnloadSceneSuccess{request.sceneAssetName, request.userData});
        return;
    }
    std::string error;
    if (it != loaded.end()) error = request.sceneAssetName + ": the scene is already loaded";
    std::shared_ptr<SceneAsset> asset;
    Scene* scene = nullptr;
    if (error.empty()) {
        try {
            asset = std::dynamic_pointer_cast<SceneAsset>(AssetStore::Load(request.sceneAssetName));
            if (!asset) {
                error = request.sceneAssetName + ": not a scene";
            } else {
                World& world = *World::Current();
                scene = world.CreateScene(std::filesystem::path(request.sceneAssetName).stem().string());
                asset->BuildInto(scene);
            }
        } catch (const std::exception& e) {
            error = e.what();
            // A build that throws partway leaves a partly filled scene in the world, so it is
            // removed here.
            if (scene) World::Current()->UnloadScene(scene);
        }
        // Gives back the count taken by Load when the build failed.
        if (!error.empty() && asset) AssetStore::Unload(asset.get());
    }
    if (!error.empty()) {
        Announce(&Listeners::loadFailure, LoadSceneFailure{request.sceneAssetName, error, request.userData});
        return;
    }
    // Recorded before the events, so a handler can already call GetScene.
    loaded.push_back({request.sceneAssetName, scene, asset});
    Announce(&Listeners::loadUpdate, LoadSceneUpdate{request.sceneAssetName, 1.0f, request.userData});
    Announce(&Listeners::loadSuccess,
             LoadSceneSuccess{request.sceneAssetName, static_cast<float>(Time::UnscaledTime() - request.startTime),
                              request.userData});
}

void SceneComponent::FrameworkUpdate(float, float) {
    const std::int64_t now = Time::FrameCount();
    // Strictly in request order: a request waits for every one before it.
    while (!queue.empty() && queue.front().readyFrame <= now) {
        Request request = std::move(queue.front());
        // Removed before Complete runs, because its handlers may queue more requests and
        // reallocate the vector.
        queue.erase(queue.begin());
        Complete(request);
    }
    // Walked by index and with a copy of each request for the same reason: a progress handler may
    // call LoadScene.
    for (std::size_t i = 0; i < queue.size(); ++i) {
        const Request r = queue[i];
        if (!r.load || r.requestFrame >= now) continue;
        // Requested in frame 10 and ready in frame 14, a load reports 0.5 in frame 12. The divisor
        // is at least 1 because the latency is. The cap of 0.9 leaves 1.0 to the update sent on
        // completion.
        const float progress =
            static_cast<float>(now - r.requestFrame) / static_cast<float>(r.readyFrame - r.requestFrame);
        Announce(&Listeners::loadUpdate, LoadSceneUpdate{r.sceneAssetName, std::min(progress, 0.9f), r.userData});
    }
}

void SceneComponent::FrameworkShutdown() {
    queue.clear();
}

}  // namespace platform
