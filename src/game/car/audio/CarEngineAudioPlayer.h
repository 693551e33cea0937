#pragma once

#include <cstdint>

#include "game/car/CarComponent.h"

namespace game {

// The engine's sound: idle, running while the engine drives, a roar under nitrogen.
class CarEngineAudioPlayer final : public CarComponent<CarEngineAudioPlayer> {
public:
    enum class EngineStatus : std::int8_t { Idle = 0, Run = 1, Nitrogen = 2 };
    static constexpr int IdleSoundId = 9;

    void OnComponentAttach() override;
    void OnComponentDetach() override;
    void OnEntityUpdate(float elapseSeconds, float realElapseSeconds) override;

    EngineStatus CurrentEngineStatus() const { return currentEngineStatus; }

    // The sound of a status; an unknown status throws std::out_of_range.
    static int SoundIdOf(EngineStatus status);

private:
    EngineStatus currentEngineStatus = EngineStatus::Idle;
};

}  // namespace game
