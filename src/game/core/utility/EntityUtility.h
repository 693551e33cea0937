#pragma once

#include <functional>
#include <string>

#include "platform/tasks/Task.h"

namespace game {

class GameEntityLogic;

// Static access to entity shows and hides. Ids 0 and -1 mean "no entity held" and are ignored by every hide.
class EntityUtility {
public:
    // The entity's id, or -1 (nothing happens) without the entity system.
    static int ShowEntity(const std::string& entityAssetPath, const std::string& groupName,
                          std::function<void(GameEntityLogic*)> onShowComplete);
    // Completes with the shown logic, after which `onComplete` runs (if given); a failed show (a missing or broken
    // template) fails the task with an error naming the asset. Without the entity system it never completes.
    static platform::Task<GameEntityLogic*> ShowEntityAsync(std::string entityAssetPath, std::string groupName,
                                                            std::function<void()> onComplete = nullptr);
    static void HideEntity(int entityId);
    static void HideEntity(GameEntityLogic* entity);
    // Cancels a show still loading: its callback never runs. A finished show stays.
    static void TryStopEntityLoading(int entityId);
};

}  // namespace game
