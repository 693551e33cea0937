#pragma once

#include "platform/engine/Behaviour.h"

namespace platform {

class Entity;
class Transform;

// The behaviour an entity template carries: what the entity does between show and hide. The framework's entity
// calls it.
class EntityLogic : public Behaviour {
public:
    bool Available() const { return available; }
    bool Visible() const { return available && visible; }
    void SetVisible(bool value);
    Entity* GetEntity() const { return entity; }
    Transform* CachedTransform() const { return cachedTransform; }
    // The parent the instance had when first shown (its group's object).
    Transform* OriginalTransform() const { return originalTransform; }

    virtual void OnInit(void* userData);
    virtual void OnRecycle() {}
    virtual void OnShow(void* userData);
    virtual void OnHide(bool isShutdown, void* userData);
    virtual void OnUpdate(float /*elapseSeconds*/, float /*realElapseSeconds*/) {}

protected:
    void SetAvailable(bool value) { available = value; }
    // False for logics placed in a scene: their object's activity is the scene's business.
    bool visibilitySetsActive = true;
    Entity* entity = nullptr;
    Transform* cachedTransform = nullptr;
    Transform* originalTransform = nullptr;

private:
    bool available = false;
    bool visible = false;
};

}  // namespace platform
