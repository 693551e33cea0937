#pragma once

#include <vector>

#include "platform/assets/FieldSet.h"

namespace platform {
class GameObject;
}

namespace game {

// One group of side-piece decorations that a quality level may hide.
class HideGameObjectsAssemble {
public:
    const std::vector<platform::GameObject*>& HideGameObjects() const { return hideGameObjects; }

    static void Describe(platform::FieldSet<HideGameObjectsAssemble>& f);

    std::vector<platform::GameObject*> hideGameObjects;
};

}  // namespace game
