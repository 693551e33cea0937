#pragma once

#include "game/car/CarComponent.h"
#include "platform/framework/GameEventArgs.h"

namespace game {

// Remembers that the car jumped until it has left the ground.
class CarJumpAudioPlayer final : public CarComponent<CarJumpAudioPlayer> {
public:
    void OnComponentAttach() override;
    void OnComponentDetach() override;
    void OnEntityUpdate(float elapseSeconds, float realElapseSeconds) override;

    bool NeedPlayAudio() const { return needPlayAudio; }

private:
    void OnCarJumped(void* sender, const platform::GameEventArgs& e);

    bool needPlayAudio = false;
};

}  // namespace game
