#pragma once

namespace platform {

class Entity;
class EntityGroup;
class GameObject;

// Turns an instantiated template into a framework entity, and frees instances the pools let go.
class EntityHelper {
public:
    virtual ~EntityHelper() = default;
    // The entity of the instance, or null when it cannot be one (the show then fails).
    virtual Entity* CreateEntity(GameObject* instance, EntityGroup* group, void* userData);
    virtual void ReleaseEntity(GameObject* instance);
};

}  // namespace platform
