/*
 * Starts asset loads and matches each arriving asset against the set of ids still wanted. Request
 * marks a new id, TryStopLoadingResource takes the mark away, and the success callback erases it
 * too: whichever erases first decides whether the asset is passed on or unloaded.
 */
#include "game/core/utility/ResourceUtility.h"

#include "game/core/Framework.h"
#include "platform/framework/ResourceComponent.h"

namespace game {

int ResourceUtility::Request(const std::string& fullPath,
                             std::function<void(const std::shared_ptr<platform::Asset>&)> done,
                             std::function<void(const std::string&)> failed) {
    const int id = nextResourceId++;
    // Marked before LoadAsset, so that a callback made inside that call already finds its id.
    loadingResourceIdSet.insert(id);
    platform::ResourceComponent* resources = Framework::ResourceComponent();
    if (!resources) return id;
    platform::ResourceComponent::LoadAssetCallbacks callbacks;
    callbacks.success = [id, done = std::move(done)](const std::string&, const std::shared_ptr<platform::Asset>& asset,
                                                     void*) {
        // Erasing is test and clean-up in one step: 0 means the id was stopped earlier.
        if (loadingResourceIdSet.erase(id) == 0) {
            UnLoadAsset(asset.get());
            return;
        }
        done(asset);
    };
    // Callback loads stay silent on failure (their id stays marked); awaited loads are told.
    if (failed)
        callbacks.failure = [failed = std::move(failed)](const std::string&, const std::string& error, void*) {
            failed(error);
        };
    resources->LoadAsset(fullPath, std::move(callbacks));
    return id;
}

void ResourceUtility::TryStopLoadingResource(int resourceId) {
    loadingResourceIdSet.erase(resourceId);
}

void ResourceUtility::UnLoadAsset(const platform::Asset* asset) {
    if (!asset) return;
    if (platform::ResourceComponent* resources = Framework::ResourceComponent()) resources->UnloadAsset(asset);
}

}  // namespace game
