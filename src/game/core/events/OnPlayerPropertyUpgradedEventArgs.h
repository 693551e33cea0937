/*
 * Pairs a property with its level in a pooled event.
 */
#pragma once

#include "game/core/PlayerPropertyType.h"
#include "game/core/events/GameEventArgsBase.h"

namespace game {

// A player property was upgraded; level is the new level.
class OnPlayerPropertyUpgradedEventArgs final : public GameEventArgsBase<OnPlayerPropertyUpgradedEventArgs> {
public:
    static OnPlayerPropertyUpgradedEventArgs* Create(game::PlayerPropertyType propertyType, int level) {
        OnPlayerPropertyUpgradedEventArgs* e = Acquire();
        e->propertyType = propertyType;
        e->level = level;
        return e;
    }

    // Both values outlast a clear; Create overwrites the two together, so a reused event never
    // mixes an old property with a new level.
    void Clear() override {}

    game::PlayerPropertyType PropertyType() const { return propertyType; }
    int Level() const { return level; }

private:
    // Engine is only a starting value that Create replaces.
    game::PlayerPropertyType propertyType = game::PlayerPropertyType::Engine;
    int level = 0;
};

}  // namespace game
