/*
 * Turns entity shows into callbacks. A request puts the caller's functions in a pooled record,
 * which travels through the entity component as user data and comes back with the success, failure
 * or cancel event. The handler for that event returns the record to the pool, so a record serves
 * one show at a time. Construct has to run before results can be reported, and OnDisable undoes
 * the subscription.
 */
#include "game/core/systems/EntitySystem.h"

#include "game/core/Framework.h"
#include "game/core/entity/CustomEntityComponent.h"
#include "game/core/entity/GameEntityLogic.h"
#include "game/core/utility/AssetPathUtility.h"
#include "platform/engine/Debug.h"
#include "platform/framework/Entity.h"

namespace game {

namespace {
// The pointer must have been stored as an IReference, as ShowEntity does. A record of another type
// gives null, which the handlers ignore.
EntitySystem::ShowEntityCallbacks* RecordOf(void* userData) {
    return userData ? dynamic_cast<EntitySystem::ShowEntityCallbacks*>(static_cast<platform::IReference*>(userData))
                    : nullptr;
}
}  // namespace

void EntitySystem::Construct() {
    subscribedTo = Framework::EntityComponent();
    if (!subscribedTo) return;
    subscribedTo->onShowEntitySuccess = [this](const auto& e) { OnShowEntitySuccess(e); };
    subscribedTo->onShowEntityFailure = [this](const auto& e) { OnShowEntityFailure(e); };
    // A cancelled show never calls back; only its record goes back to the pool.
    subscribedTo->onShowEntityCancelled = [](int, void* userData) {
        if (ShowEntityCallbacks* record = RecordOf(userData)) platform::ReferencePool::Release(record);
    };
}

void EntitySystem::OnDisable() {
    SystemBase::OnDisable();
    // Detaches only when the framework still holds the component subscribed to; a replaced one is
    // left alone.
    if (subscribedTo && subscribedTo == Framework::EntityComponent()) {
        // Shows still on their way would never call back now: let their records go back to the pool.
        subscribedTo->CancelAllLoading();
        // Cleared after the cancel, not before, since the cancel handler is what returns the
        // records. The lambdas capture this system.
        subscribedTo->onShowEntitySuccess = nullptr;
        subscribedTo->onShowEntityFailure = nullptr;
        subscribedTo->onShowEntityCancelled = nullptr;
    }
    subscribedTo = nullptr;
}

int EntitySystem::ShowEntity(const std::string& entityAssetPath, const std::string& groupName,
                             std::function<void(GameEntityLogic*)> onShowComplete) {
    return ShowEntity(entityAssetPath, groupName, std::move(onShowComplete), nullptr);
}

int EntitySystem::ShowEntity(const std::string& entityAssetPath, const std::string& groupName,
                             std::function<void(GameEntityLogic*)> onShowComplete,
                             std::function<void(const std::string&)> onShowFailure) {
    auto* record = platform::ReferencePool::Acquire<ShowEntityCallbacks>();
    record->onShowComplete = std::move(onShowComplete);
    record->onShowFailure = std::move(onShowFailure);
    // Raised before use, so the first id is 1. An id is used up even when there is no entity
    // component and nothing is shown.
    const int id = ++entityId;
    if (CustomEntityComponent* entities = Framework::EntityComponent()) {
        try {
            // Built in a kept buffer: a pooled show allocates nothing.
            AssetPathUtility::GetEntityAssetPath(entityAssetPath, assetPathBuffer);
            // The cast fixes the exact pointer type that RecordOf expects to get back out of the
            // void pointer.
            entities->ShowEntity(id, assetPathBuffer, groupName, 1, static_cast<platform::IReference*>(record));
        } catch (...) {
            platform::ReferencePool::Release(record);
            throw;
        }
    } else {
        // Without an entity component neither callback runs; the record just goes back.
        platform::ReferencePool::Release(record);
    }
    return id;
}

void EntitySystem::HideEntity(int id) {
    if (CustomEntityComponent* entities = Framework::EntityComponent()) entities->HideEntity(id);
}

void EntitySystem::HideEntity(GameEntityLogic* entity) {
    if (!entity) return;
    CustomEntityComponent* entities = Framework::EntityComponent();
    if (entities && entity->GetEntity()) entities->HideEntity(entity->GetEntity());
}

bool EntitySystem::IsEntityLoading(int id) const {
    CustomEntityComponent* entities = Framework::EntityComponent();
    return entities && entities->IsLoadingEntity(id);
}

void EntitySystem::OnShowEntitySuccess(const platform::EntityComponent::ShowEntitySuccess& e) {
    ShowEntityCallbacks* record = RecordOf(e.userData);
    if (!record) return;
    // Taken off the record first: the callback may show further entities.
    std::function<void(GameEntityLogic*)> complete = std::move(record->onShowComplete);
    platform::ReferencePool::Release(record);
    // The callback receives null when the shown entity's logic is not a GameEntityLogic.
    if (complete) complete(e.entity ? dynamic_cast<GameEntityLogic*>(e.entity->Logic()) : nullptr);
}

void EntitySystem::OnShowEntityFailure(const platform::EntityComponent::ShowEntityFailure& e) {
    ShowEntityCallbacks* record = RecordOf(e.userData);
    if (!record) return;
    // Moved out before the release, as in the success handler, so the callback outlives the
    // record's contents.
    std::function<void(const std::string&)> failure = std::move(record->onShowFailure);
    platform::ReferencePool::Release(record);
    if (failure) {
        failure(e.errorMessage);
        return;
    }
    // Nobody listens for this failure (wheels, name billboards): said here, once per asset (a car asks for four
    // wheels), or the entity would just be missing from the game.
    if (!reportedFailures.insert(e.entityAssetName).second) return;
    std::string line = "cannot show entity " + e.entityAssetName + " in group " + e.entityGroupName;
    // Avoids naming the asset twice. For asset "A" in group "G" with the message "A: missing", the
    // first 1 + 2 characters are cut and the line ends "in group G: missing".
    if (!e.errorMessage.empty())
        line += ": " + (e.errorMessage.starts_with(e.entityAssetName + ": ")
                            ? e.errorMessage.substr(e.entityAssetName.size() + 2)
                            : e.errorMessage);
    platform::Debug::LogError(line);
}

}  // namespace game
