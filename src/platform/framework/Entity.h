#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace platform {

class EntityGroup;
class EntityLogic;

// The framework's entity: the id, asset and group of one shown instance, forwarding the lifecycle to the
// instance's logic. Added to an instance by the entity helper.
class Entity : public Component {
public:
    int Id() const { return id; }
    const std::string& EntityAssetName() const { return entityAssetName; }
    EntityGroup* Group() const { return group; }
    EntityLogic* Logic() const { return logic; }

    virtual void OnInit(int entityId, const std::string& assetName, EntityGroup* entityGroup, bool isNewInstance,
                        void* userData);
    virtual void OnRecycle();
    virtual void OnShow(void* userData);
    virtual void OnHide(bool isShutdown, void* userData);
    virtual void OnUpdate(float elapseSeconds, float realElapseSeconds);

protected:
    int id = 0;
    std::string entityAssetName;
    EntityGroup* group = nullptr;
    EntityLogic* logic = nullptr;
};

}  // namespace platform
