#pragma once

#include "game/car/CarComponent.h"
#include "platform/framework/GameEventArgs.h"

namespace game {

// Waits for the car's first touch of a score platform, by a wheel or by any car collider; then the wheels keep
// their size and the final detector waits for the car to come to rest.
class CarTouchScorePlatformDetector final : public CarComponent<CarTouchScorePlatformDetector> {
public:
    void OnComponentAttach() override;
    void OnComponentDetach() override;
    void OnEntityUpdate(float elapseSeconds, float realElapseSeconds) override;

    void OnCarCollisionEnter(void* sender, const platform::GameEventArgs& e);

private:
    void Touch();

    // A queued collision may arrive in the frame a wheel already touched.
    bool touched = false;
};

}  // namespace game
