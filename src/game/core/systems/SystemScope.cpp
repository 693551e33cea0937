/*
 * Keeps one list of weak pointers per lifetime in a static array shared by the whole process. Add
 * records a system, while End and Live act on the recorded ones that the registry still knows. The
 * lists own nothing, so a system can die elsewhere and its entry just expires.
 */
#include "game/core/systems/SystemScope.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace game {

namespace {

std::array<SystemScope, 3>& Scopes() {
    static std::array<SystemScope, 3> scopes;
    return scopes;
}

// Compares addresses, not ids: once another object holds the id, the old one fails the test.
bool Registered(const SystemBase& system) {
    return system.Available() && SystemEntry::GetSystem(system.ID()) == &system;
}

}  // namespace

SystemScope& SystemScope::Of(SystemLifetime lifetime) {
    const auto index = static_cast<std::size_t>(lifetime);
    if (index >= Scopes().size()) throw std::out_of_range("lifetime");
    return Scopes()[index];
}

void SystemScope::Add(const std::shared_ptr<SystemBase>& system) {
    // Expired entries are dropped here, so the list doesn't grow with systems long gone.
    std::erase_if(systems, [](const std::weak_ptr<SystemBase>& s) { return s.expired(); });
    systems.push_back(system);
}

void SystemScope::End() {
    // Removal runs OnDisable, which may start systems of this scope again: take the list first.
    std::vector<std::weak_ptr<SystemBase>> ending;
    ending.swap(systems);
    for (auto it = ending.rbegin(); it != ending.rend(); ++it) {
        std::shared_ptr<SystemBase> system = it->lock();
        if (system && Registered(*system)) system->RemoveSelf();
    }
}

std::vector<SystemBase*> SystemScope::Live() const {
    std::vector<SystemBase*> live;
    for (const auto& s : systems)
        if (auto system = s.lock(); system && Registered(*system)) live.push_back(system.get());
    return live;
}

void SystemScope::ResetAll() {
    for (SystemScope& scope : Scopes())
        scope.systems.clear();
}

}  // namespace game
