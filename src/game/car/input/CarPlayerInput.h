/*
 * Keeps the tracked finger and its two latest positions between drag events, which write them, and
 * the frame update, which uses them up.
 */
#pragma once

#include <optional>

#include "game/car/input/CarInputBase.h"
#include "platform/engine/math/Vector2.h"
#include "platform/framework/GameEventArgs.h"

namespace game {

// The player's swipe: the vertical speed of the tracked finger grows or shrinks the wheels.
class CarPlayerInput final : public CarInputBase {
public:
    void OnComponentAttach() override;
    void OnComponentDetach() override;
    void OnEntityUpdate(float elapseSeconds, float realElapseSeconds) override;

    void OnPlayerDragBegin(void* sender, const platform::GameEventArgs& e);
    void OnPlayerDragging(void* sender, const platform::GameEventArgs& e);
    void OnPlayerDragEnd(void* sender, const platform::GameEventArgs& e);
    void OnUISimulatePointerDrag(void* sender, const platform::GameEventArgs& e);

private:
    // The scale that the next delta is measured from.
    float prevWheelScale = 0.0f;
    platform::Vector2 currentPointerPosition;
    // Where the pointer was at the last completed update; the gap to the current position is
    // movement not yet applied.
    platform::Vector2 lastPointerPosition;
    // Empty while no finger is tracked.
    std::optional<int> currentPointerIndex;
};

}  // namespace game
