#pragma once

#include "game/core/systems/SystemBase.h"
#include "platform/engine/Object.h"
#include "platform/framework/EventHandler.h"
#include "platform/tasks/Task.h"

namespace platform {
class GameEventArgs;
}

namespace game {

class CarEntity;

// Level 1's swipe lessons along the course: "SWIPE UP!", "SWIPE DOWN!" (each stopping the game until the wheels
// have the asked size, when they have not) and, on the finish road, "SWIPE UP QUICKLY TO JUMP!" with the game
// stopped until the player swipes far enough or the car jumps. Removal closes the hint form and restarts time.
class FirstLevelHintSystem final : public SystemWithId<FirstLevelHintSystem> {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    platform::Task<> HintFlowAsync();
    // Hears the player's drags and the car's jump during the jump hint.
    void Listen(CarEntity* car);
    void StopListening();
    void OnPlayerDragging(void* sender, const platform::GameEventArgs& e);
    void OnCarJumped(void* sender, const platform::GameEventArgs& e);

    // The jump hint's state: the car jumped, and the upward swipe so far as a fraction of the screen height.
    bool jumped = false;
    float swipeRatio = 0.0f;
    bool listening = false;
    platform::ObjectRef<CarEntity> listenedCar;
};

}  // namespace game
