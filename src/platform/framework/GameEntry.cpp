/*
 * Holds the list of framework components, which enter it in Awake and leave it in OnDestroy, and
 * passes the frame update and the quit on to them in priority order.
 */
#include "platform/framework/GameEntry.h"

#include <algorithm>

#include "platform/engine/Time.h"
#include "platform/framework/FrameworkComponent.h"

namespace platform {

void FrameworkComponent::Awake() {
    GameEntry::Register(this);
}

void FrameworkComponent::OnDestroy() {
    GameEntry::Unregister(this);
}

void GameEntry::Register(FrameworkComponent* component) {
    if (std::find(components.begin(), components.end(), component) != components.end()) return;
    // Inserting after equal priorities keeps those in registration order. Priority is read only
    // here, so a later change does not move a component.
    auto pos =
        std::upper_bound(components.begin(), components.end(), component,
                         [](FrameworkComponent* a, FrameworkComponent* b) { return a->Priority() < b->Priority(); });
    components.insert(pos, component);
}

void GameEntry::Unregister(FrameworkComponent* component) {
    components.erase(std::remove(components.begin(), components.end(), component), components.end());
}

void GameEntry::Update() {
    float elapse = Time::DeltaTime(), real = Time::UnscaledDeltaTime();
    for (std::size_t i = 0; i < components.size(); ++i)
        components[i]->FrameworkUpdate(elapse, real);
}

void GameEntry::OnApplicationQuit() {
    // Iterates over a copy, so a component may unregister during its shutdown.
    auto copy = components;
    for (FrameworkComponent* c : copy)
        c->FrameworkShutdown();
}

}  // namespace platform
