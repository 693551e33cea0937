#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/framework/FrameworkComponent.h"

namespace platform {

class Scene;
class SceneAsset;

// The framework's scene component: additive scene loads and unloads by scene asset path
// ("Assets/Game/Scene/Game_Day.scene"). Each request takes `LatencyFrames()` frames and requests finish in
// request order (a load and then an unload of the same scene, or an unload and a reload, keep their order).
// A loaded scene is a world scene named after the file, built from the scene file.
class SceneComponent final : public FrameworkComponent {
public:
    struct LoadSceneSuccess {
        std::string sceneAssetName;
        float duration;
        void* userData;
    };
    struct LoadSceneFailure {
        std::string sceneAssetName;
        std::string errorMessage;
        void* userData;
    };
    struct LoadSceneUpdate {
        std::string sceneAssetName;
        float progress;
        void* userData;
    };
    struct UnloadSceneSuccess {
        std::string sceneAssetName;
        void* userData;
    };
    struct UnloadSceneFailure {
        std::string sceneAssetName;
        void* userData;
    };
    // The scene events; handlers are called in subscription order.
    struct Listeners {
        std::function<void(const LoadSceneSuccess&)> loadSuccess;
        std::function<void(const LoadSceneFailure&)> loadFailure;
        std::function<void(const LoadSceneUpdate&)> loadUpdate;
        std::function<void(const UnloadSceneSuccess&)> unloadSuccess;
        std::function<void(const UnloadSceneFailure&)> unloadFailure;
    };
    using ListenerId = std::uint64_t;

    int Priority() const override { return 80; }

    ListenerId Subscribe(Listeners listeners);
    void Unsubscribe(ListenerId id);

    void LoadScene(const std::string& sceneAssetName, int priority = 0, void* userData = nullptr);
    void UnloadScene(const std::string& sceneAssetName, void* userData = nullptr);

    bool SceneIsLoaded(const std::string& sceneAssetName) const;
    // The world scene built from that file, or null.
    Scene* GetScene(const std::string& sceneAssetName) const;

    int LatencyFrames() const { return latencyFrames; }
    void SetLatencyFrames(int frames) { latencyFrames = frames < 1 ? 1 : frames; }

    void FrameworkUpdate(float elapseSeconds, float realElapseSeconds) override;
    void FrameworkShutdown() override;

private:
    struct Request {
        bool load;
        std::string sceneAssetName;
        void* userData;
        std::int64_t requestFrame;
        std::int64_t readyFrame;
        double startTime;
    };
    struct Loaded {
        std::string sceneAssetName;
        Scene* scene;
        std::shared_ptr<SceneAsset> asset;
    };
    void Complete(const Request& request);
    template <class Event, class Member>
    void Announce(Member member, const Event& e);

    int latencyFrames = 1;
    std::vector<Request> queue;
    std::vector<Loaded> loaded;
    std::vector<std::pair<ListenerId, Listeners>> listeners;
    ListenerId nextListenerId = 1;
};

}  // namespace platform
