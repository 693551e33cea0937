/*
 * Answers for a component from its owning game object, with fallbacks while it has no owner.
 */
#include "platform/engine/Component.h"

#include "platform/engine/GameObject.h"

namespace platform {

Transform* Component::transform() const {
    return owner ? owner->transform() : nullptr;
}

const Object& Component::NameOwner() const {
    if (owner) return *owner;
    return *this;
}

const std::string& Component::Tag() const {
    static const std::string untagged = "Untagged";
    return owner ? owner->Tag() : untagged;
}

bool Component::CompareTag(const std::string& tag) const {
    // Without an owner this is false even for "Untagged", which Tag() returns then.
    return owner && owner->CompareTag(tag);
}

}  // namespace platform
