#include "game/core/utility/ExtensionUtility.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector3.h"

namespace game::Utility {

double ExtensionUtility::ConvertToUnixTimestamp(std::chrono::system_clock::time_point dt) {
    return std::floor(std::chrono::duration<double>(dt.time_since_epoch()).count());
}

void ExtensionUtility::SetActive(const std::vector<platform::GameObject*>* objects, bool isActive) {
    if (objects) SetActive(std::span<platform::GameObject* const>(*objects), isActive);
}

void ExtensionUtility::SetActive(std::span<platform::GameObject* const> objects, bool isActive) {
    for (platform::GameObject* o : objects)
        if (o && o->IsAlive()) o->SetActive(isActive);
}

std::string ExtensionUtility::PathInScene(const platform::GameObject* obj) {
    if (!obj || !obj->IsAlive()) return "null game object";
    std::vector<const platform::Transform*> chain;
    for (const platform::Transform* t = obj->transform(); t; t = t->Parent())
        chain.push_back(t);
    std::string path;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        path += (*it)->Name();
        path += '/';
    }
    return path;
}

void ExtensionUtility::ResetTransformLocal(platform::Transform* transform, bool ignorePosition, bool ignoreRotation,
                                           bool ignoreScale) {
    if (!transform || !transform->IsAlive()) return;
    if (!ignorePosition) transform->SetLocalPosition(platform::Vector3::zero());
    if (!ignoreRotation) transform->SetLocalRotation(platform::Quaternion::identity());
    if (!ignoreScale) transform->SetLocalScale(platform::Vector3::one());
}

}  // namespace game::Utility
