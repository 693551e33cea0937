#pragma once

#include <vector>

#include "game/course/road/RigidbodiesHandle.h"
#include "game/course/road/RoadElement.h"

namespace platform {
class GameObject;
class Rigidbody;
}  // namespace platform

namespace game {

// Loose blocks: held still until the road is placed, then resting on it and pushed about by the cars; back in
// their places at hide.
class CommonBlocks final : public RoadElement {
public:
    void OnInit() override;
    void OnHide() override;
    void OnRoadPositionMoved() override;

    static void Describe(platform::FieldSet<CommonBlocks>& f);

private:
    std::vector<platform::GameObject*> blockGameObjects;  // layout data of the asset
    std::vector<platform::Rigidbody*> blockRigidbodies;
    RigidbodiesHandle rigidbodiesHandle;
};

}  // namespace game
