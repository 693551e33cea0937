#pragma once

#include <any>

#include "platform/assets/FieldSet.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"

namespace platform {
class Transform;
}

namespace game {

class GameUIFormLogic;

// A widget that its form drives: the owning form calls these, in its own order, from its lifecycle.
class StaticUIElement : public platform::Behaviour {
public:
    static void Describe(platform::FieldSet<StaticUIElement>&);

    GameUIFormLogic* OwnerForm() const { return ownerForm; }
    platform::Transform* CacheTransform() const { return cacheTransform; }

    // `userData` is the framework's record of the form's first open, not the caller's parameter.
    virtual void OnInit(void* userData);
    virtual void OnOpen(const std::any& /*userData*/) {}
    virtual void OnUpdate(float /*elapseSeconds*/, float /*realElapseSeconds*/) {}
    virtual void OnClose() {}
    virtual void OnDepthChanged(int /*sortingOrder*/) {}

protected:
    friend class GameUIFormLogic;
    platform::ObjectRef<GameUIFormLogic> ownerForm;
    platform::ObjectRef<platform::Transform> cacheTransform;
};

}  // namespace game
