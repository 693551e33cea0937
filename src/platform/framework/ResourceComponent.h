#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/framework/FrameworkComponent.h"

namespace platform {

class Asset;

// The framework's resource component over the asset store. A load completes in a later frame's framework update
// (never inside the call), after `LatencyFrames()` frames; loads complete in request order.
class ResourceComponent final : public FrameworkComponent {
public:
    struct LoadAssetCallbacks {
        std::function<void(const std::string& assetName, const std::shared_ptr<Asset>& asset, void* userData)> success;
        std::function<void(const std::string& assetName, const std::string& errorMessage, void* userData)> failure;
    };

    int Priority() const override { return 70; }

    // Resource initialisation completes at the next framework update.
    void InitResources(std::function<void()> onComplete);
    // Counted load of a store path; the asset stays loaded until UnloadAsset.
    void LoadAsset(const std::string& assetName, LoadAssetCallbacks callbacks, void* userData = nullptr);
    void UnloadAsset(const Asset* asset);

    int LatencyFrames() const { return latencyFrames; }
    void SetLatencyFrames(int frames) { latencyFrames = frames < 1 ? 1 : frames; }
    std::size_t LoadingCount() const { return pending.size() - next; }

    void FrameworkUpdate(float elapseSeconds, float realElapseSeconds) override;
    void FrameworkShutdown() override;

private:
    struct Request {
        std::string assetName;
        LoadAssetCallbacks callbacks;
        void* userData = nullptr;
        std::int64_t readyFrame = 0;
    };
    int latencyFrames = 1;
    std::vector<Request> pending;
    std::size_t next = 0;
    std::vector<std::function<void()>> initCallbacks;
};

}  // namespace platform
