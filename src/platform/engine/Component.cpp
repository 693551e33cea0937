#include "platform/engine/Component.h"

#include "platform/engine/GameObject.h"

namespace platform {

Transform* Component::transform() const { return owner ? owner->transform() : nullptr; }

const std::string& Component::Name() const { return owner ? owner->Name() : name; }

void Component::SetName(std::string n) {
    if (owner)
        owner->SetName(std::move(n));
    else
        name = std::move(n);
}

const std::string& Component::Tag() const {
    static const std::string untagged = "Untagged";
    return owner ? owner->Tag() : untagged;
}

bool Component::CompareTag(const std::string& tag) const { return owner && owner->CompareTag(tag); }

}  // namespace platform
