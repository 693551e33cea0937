#pragma once

#include <vector>

#include "platform/assets/FieldSet.h"
#include "platform/engine/Object.h"

namespace platform {
class GameObject;
}

namespace game {

// One group of side-piece decorations that a quality level may hide.
class HideGameObjectsAssemble {
public:
    const std::vector<platform::ObjectRef<platform::GameObject>>& HideGameObjects() const { return hideGameObjects; }

    static void Describe(platform::FieldSet<HideGameObjectsAssemble>& f);

    std::vector<platform::ObjectRef<platform::GameObject>> hideGameObjects;
};

}  // namespace game
