#pragma once

#include "platform/assets/FieldSet.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"

namespace platform {
class Transform;
}

namespace game {

class RoadSegmentEntity;

// Base of everything with behaviour on a road piece. The piece drives it: init once, then per show: show,
// updates and physics steps, exactly one road-position-moved once the whole road is placed, hide. Elements that
// act on world positions wait for IsPositionMoved.
class RoadElement : public platform::Behaviour {
public:
    platform::Transform* CacheTransform() const { return cacheTransform; }
    RoadSegmentEntity* OwnerRoad() const { return ownerRoad; }
    bool IsPositionMoved() const { return isPositionMoved; }
    void SetOwner(RoadSegmentEntity* owner);

    // Overrides keep the base effect (cache the transform, clear or set the flag).
    virtual void OnInit();
    virtual void OnShow() {}
    virtual void OnHide();
    virtual void OnDispose() {}
    virtual void OnUpdate(float /*elapseSeconds*/) {}
    virtual void OnFixedUpdate(float /*elapseSeconds*/) {}
    virtual void OnRoadPositionMoved();

    // Destroying the element's object (pool expiry, shutdown) disposes it.
    void OnDestroy() override { OnDispose(); }

    static void Describe(platform::FieldSet<RoadElement>&);

protected:
    platform::ObjectRef<platform::Transform> cacheTransform;
    platform::ObjectRef<RoadSegmentEntity> ownerRoad;
    bool isPositionMoved = false;
};

}  // namespace game
