#pragma once

#include "game/core/entity/SpecificEntityComponentBase.h"
#include "game/course/cameras/RotateLookCameraEntity.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/framework/EventHandler.h"

namespace platform {
class GameEventArgs;
}

namespace game {

// Turns the orbit camera under the touch pad's drag; the spin dies out over the entity's stop time.
class RotateCameraControl final
    : public EntityComponentWithId<RotateCameraControl, SpecificEntityComponentBase<RotateLookCameraEntity>> {
public:
    // The mouse, where one exists (the windowed front end writes these each frame). Outside the screen, the
    // default, means no zoom.
    static inline platform::Vector2 mousePosition{-1.0f, -1.0f};
    static inline platform::Vector2 mouseScrollDelta{};

    void OnComponentAttach() override;
    void OnComponentDetach() override;
    void OnEntityUpdate(float elapseSeconds, float realElapseSeconds) override;
    void OnPlayerDragging(void* sender, const platform::GameEventArgs& e);

    platform::Vector2 CurrentDragSpeed() const { return currentDragSpeed; }
    platform::Vector3 CurrentOffsetDirection() const { return currentOffsetDirection; }
    float CurrentDistance() const { return currentDistance; }

private:
    platform::Vector2 currentDragSpeed{};
    float stopRotateSpeed = 0.0f;
    platform::Vector3 currentOffsetDirection{};
    float currentDistance = 0.0f;
    bool subscribed = false;
};

}  // namespace game
