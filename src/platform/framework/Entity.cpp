/*
 * Passes the entity lifecycle from Entity to the EntityLogic on the same instance, and supplies
 * the default creation and destruction of entities. An instance is initialised fully once, then
 * shown, hidden and recycled repeatedly under changing ids. An instance without a logic goes
 * through the same steps with nothing forwarded.
 */
#include "platform/framework/Entity.h"

#include "platform/engine/GameObject.h"
#include "platform/framework/EntityHelper.h"
#include "platform/framework/EntityLogic.h"

namespace platform {

void EntityLogic::SetVisible(bool value) {
    visible = value;
    // The wanted state is recorded even when the object isn't switched, and SetActive is skipped
    // if it would change nothing.
    if (visibilitySetsActive && gameObject() && gameObject()->ActiveSelf() != value) gameObject()->SetActive(value);
}

void EntityLogic::OnInit(void*) {
    cachedTransform = transform();
    entity = GetComponent<Entity>();
    originalTransform = cachedTransform ? cachedTransform->Parent() : nullptr;
}

void EntityLogic::OnShow(void*) {
    available = true;
    SetVisible(true);
}

void EntityLogic::OnHide(bool, void*) {
    // Reverse order of OnShow: the entity is still available while it is being made invisible.
    SetVisible(false);
    available = false;
}

void Entity::OnInit(int entityId, const std::string& assetName, EntityGroup* entityGroup, bool isNewInstance,
                    void* userData) {
    id = entityId;
    entityAssetName = assetName;
    // A reused instance takes only the new id and asset name; its group and logic stay, and its
    // user data reaches the logic through OnShow alone.
    if (!isNewInstance) return;
    group = entityGroup;
    logic = GetComponent<EntityLogic>();
    if (logic) logic->OnInit(userData);
}

void Entity::OnRecycle() {
    if (logic) logic->OnRecycle();
    // Cleared last, so the logic can still read the id while it recycles.
    id = 0;
}

void Entity::OnShow(void* userData) {
    if (logic) logic->OnShow(userData);
}

void Entity::OnHide(bool isShutdown, void* userData) {
    if (logic) logic->OnHide(isShutdown, userData);
}

void Entity::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    if (logic) logic->OnUpdate(elapseSeconds, realElapseSeconds);
}

Entity* EntityHelper::CreateEntity(GameObject* instance, EntityGroup*, void*) {
    if (!instance) return nullptr;
    // Pooled instances already carry the component from their first show, so no second one is
    // added.
    if (Entity* e = instance->GetComponent<Entity>()) return e;
    return instance->AddComponent<Entity>();
}

void EntityHelper::ReleaseEntity(GameObject* instance) {
    if (instance && instance->IsAlive()) Object::Destroy(instance);
}

}  // namespace platform
