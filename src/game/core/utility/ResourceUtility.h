#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_set>

#include "game/core/utility/AssetPathUtility.h"
#include "platform/assets/Asset.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/Waits.h"

namespace platform {
class Sprite;
}

namespace game {

// Asset loads by path under "Assets/Game/" with resource ids. A load requested without a callback returns -1;
// ids otherwise run 0, 1, 2, ... for the whole run. Stopping a load drops its id; a result that arrives for a
// dropped id is unloaded at once and reaches nobody.
class ResourceUtility {
public:
    using SpriteType = platform::Sprite;

    template <class T>
    static int LoadAsset(const std::string& assetPath, std::function<void(std::shared_ptr<T>)> onLoadComplete) {
        if (!onLoadComplete) return -1;
        return Request(
            AssetPathUtility::GetCommonAssetPath(assetPath),
            [callback = std::move(onLoadComplete)](const std::shared_ptr<platform::Asset>& asset) {
                callback(std::dynamic_pointer_cast<T>(asset));
            },
            nullptr);
    }

    template <class TSprite = SpriteType>
    static int LoadSprite(const std::string& spritePath,
                          std::type_identity_t<std::function<void(std::shared_ptr<TSprite>)>> onLoadComplete) {
        if (!onLoadComplete) return -1;
        return Request(
            AssetPathUtility::GetSpritePath(spritePath),
            [callback = std::move(onLoadComplete)](const std::shared_ptr<platform::Asset>& asset) {
                callback(std::dynamic_pointer_cast<TSprite>(asset));
            },
            nullptr);
    }

    static void TryStopLoadingResource(int resourceId);
    static void UnLoadAsset(const platform::Asset* asset);
    template <class T>
    static void UnLoadAsset(const std::shared_ptr<T>& asset) {
        UnLoadAsset(static_cast<const platform::Asset*>(asset.get()));
    }

    // Awaitable load. A missing or unreadable asset, or one of another class, fails the task with an error naming
    // the path (instead of waiting for ever).
    template <class T>
    static platform::Task<std::shared_ptr<T>> LoadAssetAsync(std::string assetPath) {
        return LoadAssetAsync<T>(std::move(assetPath), platform::CancellationToken());
    }
    // The same; when the token is cancelled by the time the asset arrives, the asset is unloaded and the task
    // completes with null.
    template <class T>
    static platform::Task<std::shared_ptr<T>> LoadAssetAsync(std::string assetPath, platform::CancellationToken token) {
        auto state = std::make_shared<AsyncLoad>();
        std::string fullPath = AssetPathUtility::GetCommonAssetPath(assetPath);
        Request(
            fullPath, [state](const std::shared_ptr<platform::Asset>& asset) { state->asset = asset; },
            [state](const std::string& error) { state->error = error.empty() ? "load failed" : error; });
        return AwaitLoad<T>(std::move(state), std::move(fullPath), std::move(token));
    }

    // Ids handed out so far (the next id) and ids still wanted (tests).
    static int NextResourceId() { return nextResourceId; }
    static bool IsWanted(int resourceId) { return loadingResourceIdSet.count(resourceId) != 0; }
    static void ResetForTests() {
        nextResourceId = 0;
        loadingResourceIdSet.clear();
    }

private:
    struct AsyncLoad {
        std::shared_ptr<platform::Asset> asset;
        std::string error;
    };
    template <class T>
    static platform::Task<std::shared_ptr<T>> AwaitLoad(std::shared_ptr<AsyncLoad> state, std::string fullPath,
                                                        platform::CancellationToken token) {
        AsyncLoad* s = state.get();
        auto arrived = [s] { return s->asset != nullptr || !s->error.empty(); };
        co_await platform::WaitUntil(arrived);
        if (!state->error.empty()) throw std::runtime_error(state->error);
        if (token.IsCancellationRequested()) {
            UnLoadAsset(state->asset.get());
            co_return nullptr;
        }
        std::shared_ptr<T> typed = std::dynamic_pointer_cast<T>(state->asset);
        if (!typed) throw std::runtime_error(fullPath + ": the asset is not of the requested type");
        co_return typed;
    }
    static int Request(const std::string& fullPath, std::function<void(const std::shared_ptr<platform::Asset>&)> done,
                       std::function<void(const std::string&)> failed);

    static inline int nextResourceId = 0;
    static inline std::unordered_set<int> loadingResourceIdSet;
};

}  // namespace game
