#pragma once

#include <functional>
#include <string>
#include <unordered_set>

#include "game/core/systems/SystemBase.h"
#include "platform/engine/Object.h"
#include "platform/framework/EntityComponent.h"
#include "platform/framework/ReferencePool.h"

namespace game {

class GameEntityLogic;

// Shows entities by asset path and group with a completion callback, and hides them, through the framework's
// entity component. Entity ids run 1, 2, 3, ... and are never reused.
class EntitySystem final : public SystemWithId<EntitySystem> {
public:
    class ShowEntityCallbacks final : public platform::IReference {
    public:
        std::function<void(GameEntityLogic*)> onShowComplete;
        std::function<void(const std::string& errorMessage)> onShowFailure;
        void Clear() override {
            onShowComplete = nullptr;
            onShowFailure = nullptr;
        }
    };

    void Construct();
    void OnDisable() override;

    // A failed show is logged as an error naming the asset (once per asset): nobody else hears of it.
    int ShowEntity(const std::string& entityAssetPath, const std::string& groupName,
                   std::function<void(GameEntityLogic*)> onShowComplete);
    // The same, but a failed show is told to onShowFailure instead (awaited shows use it).
    int ShowEntity(const std::string& entityAssetPath, const std::string& groupName,
                   std::function<void(GameEntityLogic*)> onShowComplete,
                   std::function<void(const std::string&)> onShowFailure);
    void HideEntity(int entityId);
    void HideEntity(GameEntityLogic* entity);
    bool IsEntityLoading(int entityId) const;

private:
    void OnShowEntitySuccess(const platform::EntityComponent::ShowEntitySuccess& e);
    void OnShowEntityFailure(const platform::EntityComponent::ShowEntityFailure& e);

    int entityId = 0;
    std::string assetPathBuffer;
    std::unordered_set<std::string> reportedFailures;  // assets whose unheard show failure was logged
    platform::ObjectRef<platform::EntityComponent> subscribedTo;
};

}  // namespace game
