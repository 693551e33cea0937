#pragma once

#include <unordered_set>
#include <vector>

#include "game/course/road/RigidbodiesHandle.h"
#include "game/course/road/CarCollisionSubscription.h"
#include "game/course/road/RoadElement.h"

namespace platform {
class GameEventArgs;
class GameObject;
class Rigidbody;
class Transform;
}  // namespace platform

namespace game {

// A row of blocks, each falling a moment after a car's rear wheel first rolls onto it; every block is armed
// once per show and back in its place at hide.
class DroppableBlockContainer final : public RoadElement {
public:
    struct DelayInfo {
        platform::ObjectRef<platform::Rigidbody> rigidbody;
        float timer = 0.0f;  // seconds left
    };

    float BlockDropDelaySeconds() const { return blockDropDelaySeconds; }
    const std::vector<DelayInfo>& DelayInfos() const { return delayInfos; }
    bool IsArmed(const platform::Rigidbody* body) const;

    void OnInit() override;
    void OnShow() override;
    void OnHide() override;
    void OnDispose() override;
    // The countdown runs in the engine's own frame update of the container, while its object is active.
    void Update() override;

    void OnCarCollisionEnter(void* sender, const platform::GameEventArgs& e);

    static void Describe(platform::FieldSet<DroppableBlockContainer>& f);

private:
    void Subscribe(bool subscribe);

    // Layout data of the asset.
    platform::GameObject* droppableBlockTemplate = nullptr;
    platform::Transform* startPoint = nullptr;
    platform::Transform* endPoint = nullptr;
    float leftAndRightBlocksSpace = 1.0f;

    std::vector<platform::Rigidbody*> allDroppableBlockRigidbodies;
    std::unordered_set<const platform::Rigidbody*> notActiveRigidbodies;
    float blockDropDelaySeconds = 1.0f;
    RigidbodiesHandle rigidbodiesHandle;
    std::vector<DelayInfo> delayInfos;
    CarCollisionSubscription carCollisions;
};

}  // namespace game
