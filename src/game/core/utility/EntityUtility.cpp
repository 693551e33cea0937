/*
 * Forwards entity shows and hides to the EntitySystem, looked up on each call, so calls made
 * without one don't crash. ShowEntityAsync turns the system's success and error callbacks into a
 * task. The id that ShowEntity returns is what HideEntity and TryStopEntityLoading take later.
 */
#include "game/core/utility/EntityUtility.h"

#include <stdexcept>

#include "game/core/systems/EntitySystem.h"
#include "platform/tasks/CompletionSource.h"

namespace game {

int EntityUtility::ShowEntity(const std::string& entityAssetPath, const std::string& groupName,
                              std::function<void(GameEntityLogic*)> onShowComplete) {
    EntitySystem* system = EntitySystem::Get();
    if (!system) return -1;
    return system->ShowEntity(entityAssetPath, groupName, std::move(onShowComplete));
}

platform::Task<GameEntityLogic*> EntityUtility::ShowEntityAsync(std::string entityAssetPath, std::string groupName,
                                                                std::function<void()> onComplete) {
    platform::CompletionSource<GameEntityLogic*> source;
    // A failed show ends the task with the framework's error (naming the asset) instead of leaving it waiting.
    if (EntitySystem* system = EntitySystem::Get()) {
        system->ShowEntity(
            entityAssetPath, groupName,
            [source, onComplete](GameEntityLogic* logic) {
                source.TrySetResult(logic);
                if (onComplete) onComplete();
            },
            [source](const std::string& error) {
                source.TrySetException(std::make_exception_ptr(std::runtime_error(error)));
            });
    }
    platform::Task<GameEntityLogic*> shown = source.Task();
    co_return co_await shown;
}

void EntityUtility::HideEntity(int entityId) {
    EntitySystem* system = EntitySystem::Get();
    if (system && entityId > 0) system->HideEntity(entityId);
}

void EntityUtility::HideEntity(GameEntityLogic* entity) {
    if (EntitySystem* system = EntitySystem::Get()) system->HideEntity(entity);
}

// Hiding is also how a load is cancelled, so the loading check is what keeps an entity already
// shown from being hidden here.
void EntityUtility::TryStopEntityLoading(int entityId) {
    EntitySystem* system = EntitySystem::Get();
    if (system && system->IsEntityLoading(entityId)) system->HideEntity(entityId);
}

}  // namespace game
