#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "game/core/systems/SystemBase.h"

namespace game {

// How long a system created through a scope lives: one level (until the next reload or next-level load), one stay
// in the race procedure, one stay in the garage procedure.
enum class SystemLifetime { Level, RaceProcedure, Garage };

// The systems of one lifetime. Whoever starts a system that belongs to a stretch of play creates it here; whoever
// ends that stretch calls End, so a new system never needs a teardown line of its own.
class SystemScope {
public:
    static SystemScope& Of(SystemLifetime lifetime);

    template <typename T, typename... Args>
    static std::shared_ptr<T> Create(SystemLifetime lifetime, Args&&... args) {
        auto system = SystemBase::Create<T>(std::forward<Args>(args)...);
        Of(lifetime).Add(system);
        return system;
    }

    void Add(const std::shared_ptr<SystemBase>& system);
    // Removes the scope's systems that are still registered, the newest first (a system goes before the ones it
    // was built on); systems that left by themselves, or were replaced under their id, are skipped.
    void End();
    // The scope's systems still registered, oldest first.
    std::vector<SystemBase*> Live() const;

    // A new registry starts every scope empty.
    static void ResetAll();

private:
    std::vector<std::weak_ptr<SystemBase>> systems;
};

}  // namespace game
