#pragma once

#include "game/core/systems/UniqueIdGenerator.h"
#include "platform/framework/GameEventArgs.h"
#include "platform/framework/ReferencePool.h"

namespace game {

// Gives an event class its id (taken on first use) and its pooled construction. Events never own what their
// pointers refer to, and handlers keep neither the event nor its pointers past the call.
template <typename Self>
class GameEventArgsBase : public platform::GameEventArgs {
public:
    static int UniqueId() {
        static const int id = UniqueIdGenerator::GetUniqueId();
        return id;
    }
    int Id() const override { return UniqueId(); }

    // The event as this class, or null when it is another event.
    static const Self* From(const platform::GameEventArgs& e) {
        return e.Id() == UniqueId() ? static_cast<const Self*>(&e) : nullptr;
    }

protected:
    static Self* Acquire() { return platform::ReferencePool::Acquire<Self>(); }
};

}  // namespace game
