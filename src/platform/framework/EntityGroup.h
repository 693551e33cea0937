#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Object.h"

namespace platform {

class Entity;
class EntityHelper;
class GameObject;
class ObjectTemplate;

// A named group of entities with its pool of hidden instances. Every `autoReleaseInterval` seconds (unscaled)
// the pool frees the hidden instances unused for `expireTime` seconds, then as many more of the longest unused
// as it takes to bring the group down to `capacity` instances.
class EntityGroup {
public:
    EntityGroup(std::string name, float autoReleaseInterval, int capacity, float expireTime, int priority,
                GameObject* helperObject);
    ~EntityGroup();

    const std::string& Name() const { return name; }
    float AutoReleaseInterval() const { return autoReleaseInterval; }
    int Capacity() const { return capacity; }
    float ExpireTime() const { return expireTime; }
    int Priority() const { return priority; }
    GameObject* HelperObject() const { return helperObject.Get(); }

    int InstanceCount() const { return static_cast<int>(instances.size()); }
    int FreeInstanceCount() const;
    int FreeInstanceCount(const std::string& assetName) const;

private:
    friend class EntityComponent;
    struct Instance {
        std::string assetName;
        ObjectRef<GameObject> object;
        Entity* entity = nullptr;
        bool inUse = false;
        double lastUseTime = 0.0;
    };
    struct TemplateRef {
        std::string assetName;
        std::shared_ptr<ObjectTemplate> asset;
        int instances = 0;
    };

    // A free instance of the asset, now in use; or null.
    Instance* TakeFree(const std::string& assetName);
    Instance& AddInUse(const std::string& assetName, GameObject* object, Entity* entity);
    void Recycle(Entity* entity, double now);
    void Update(float realElapseSeconds, double now, EntityHelper& helper);
    void ReleaseAt(std::size_t index, EntityHelper& helper);
    void ReleaseAll(EntityHelper& helper);

    std::string name;
    float autoReleaseInterval;
    int capacity;
    float expireTime;
    int priority;
    ObjectRef<GameObject> helperObject;
    float releaseTimer = 0.0f;
    std::vector<Instance> instances;
    std::vector<TemplateRef> templates;
    // Templates whose last instance the pool freed, dropped when it next makes an instance: freeing a template
    // allocates (its parsed tree), so an instance expiring mid-race does not free it there.
    std::vector<std::shared_ptr<ObjectTemplate>> retiredTemplates;
};

}  // namespace platform
