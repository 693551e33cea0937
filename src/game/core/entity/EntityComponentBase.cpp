/*
 * Forwards component requests to the owning entity logic. The owner is null before attaching and
 * after detaching, and then lookups give null or false and changes do nothing.
 */
#include "game/core/entity/EntityComponentBase.h"

#include "game/core/entity/GameEntityLogic.h"

namespace game {

platform::Transform* EntityComponentBase::OwnerTransform() const {
    GameEntityLogic* owner = OwnerEntity();
    return owner ? owner->CachedTransform() : nullptr;
}

// Detaches at once, but an admitted component stays in the owner's list until a later update or
// hide, so its running update can finish.
void EntityComponentBase::RemoveSelf() {
    if (GameEntityLogic* owner = OwnerEntity()) owner->RemoveComponent(this);
}

void EntityComponentBase::AddEntityComponent(std::shared_ptr<EntityComponentBase> component) {
    if (GameEntityLogic* owner = OwnerEntity()) owner->AddComponent(std::move(component));
}

void EntityComponentBase::RemoveEntityComponent(EntityComponentBase* component) {
    if (GameEntityLogic* owner = OwnerEntity()) owner->RemoveComponent(component);
}

void EntityComponentBase::RemoveEntityComponent(int componentID) {
    if (GameEntityLogic* owner = OwnerEntity()) owner->RemoveComponent(componentID);
}

bool EntityComponentBase::IsEntityContainComponent(int componentID) const {
    GameEntityLogic* owner = OwnerEntity();
    return owner && owner->ContainComponent(componentID);
}

}  // namespace game
