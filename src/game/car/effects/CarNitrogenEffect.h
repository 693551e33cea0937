#pragma once

#include "game/car/CarComponent.h"

namespace game {

// A running nitrogen boost: while attached the speed updater and the engine take the boost table's top speed
// and torque.
class CarNitrogenEffect final : public CarComponent<CarNitrogenEffect> {
public:
    static constexpr int NitrogenStartSoundId = 6;

    void OnComponentAttach() override;
    void OnComponentDetach() override;
    void OnEntityUpdate(float elapseSeconds, float realElapseSeconds) override;

    // Seconds of a whole boost for this car: by the saved boost level alone for the player's car, by the level's
    // base line for a computer car.
    float NitrogenDuration() const;
    void RefreshTimer(float seconds) { timer = seconds; }
    float Timer() const { return timer; }

private:
    float timer = 0.0f;
};

}  // namespace game
