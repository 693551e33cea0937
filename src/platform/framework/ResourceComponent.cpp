/*
 * Queues asset loads and completes them from FrameworkUpdate, where the callbacks run. Requests
 * sit in one vector with an index to the first unfinished one, so finishing a load shifts nothing.
 */
#include "platform/framework/ResourceComponent.h"

#include "platform/assets/AssetStore.h"
#include "platform/engine/Time.h"

namespace platform {

void ResourceComponent::InitResources(std::function<void()> onComplete) {
    if (onComplete) initCallbacks.push_back(std::move(onComplete));
}

void ResourceComponent::LoadAsset(const std::string& assetName, LoadAssetCallbacks callbacks, void* userData) {
    // With a latency of 2, a load requested in frame 10 is ready in frame 12.
    pending.push_back({assetName, std::move(callbacks), userData, Time::FrameCount() + latencyFrames});
}

void ResourceComponent::UnloadAsset(const Asset* asset) {
    AssetStore::Unload(asset);
}

void ResourceComponent::FrameworkUpdate(float, float) {
    if (!initCallbacks.empty()) {
        // Moved out first, so a callback that calls InitResources again is served by the next
        // update.
        std::vector<std::function<void()>> ready = std::move(initCallbacks);
        initCallbacks.clear();
        for (auto& callback : ready)
            callback();
    }
    // Callbacks may request further loads; those wait for their own frame.
    const std::int64_t now = Time::FrameCount();
    while (next < pending.size() && pending[next].readyFrame <= now) {
        // Moved out because a callback that calls LoadAsset may reallocate the vector.
        Request request = std::move(pending[next++]);
        std::shared_ptr<Asset> asset;
        std::string error;
        try {
            asset = AssetStore::Load(request.assetName);
        } catch (const std::exception& e) {
            error = e.what();
        }
        if (asset) {
            if (request.callbacks.success) request.callbacks.success(request.assetName, asset, request.userData);
        } else if (request.callbacks.failure) {
            request.callbacks.failure(request.assetName, error, request.userData);
        }
    }
    // Storage is reset once every request is done.
    if (next == pending.size()) {
        pending.clear();
        next = 0;
    }
}

void ResourceComponent::FrameworkShutdown() {
    pending.clear();
    next = 0;
    initCallbacks.clear();
}

}  // namespace platform
