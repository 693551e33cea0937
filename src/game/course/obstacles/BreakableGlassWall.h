#pragma once

#include <vector>

#include "game/course/road/RigidbodiesHandle.h"
#include "game/course/road/RoadElement.h"
#include "platform/engine/Object.h"

namespace platform {
class Collider;
class GameObject;
class Rigidbody;
class Transform;
}  // namespace platform

namespace game {

// A pane that shatters into its shards when a car drives into its box; whole again at every show.
class BreakableGlassWall final : public RoadElement {
public:
    bool IsBreak() const { return isBreak; }
    const std::vector<platform::Rigidbody*>& Pieces() const { return piecesRigidbodies; }

    void OnInit() override;
    void OnShow() override;
    void OnHide() override;
    void OnUpdate(float elapseSeconds) override;

    static void Describe(platform::FieldSet<BreakableGlassWall>& f);

private:
    platform::GameObject* glassRootGameObject = nullptr;
    std::vector<platform::Rigidbody*> piecesRigidbodies;
    std::vector<platform::ObjectRef<platform::Collider>> piecesColliders;
    platform::Transform* triggerSizeHandler = nullptr;
    RigidbodiesHandle rigidbodiesHandle;
    bool isBreak = false;
};

}  // namespace game
