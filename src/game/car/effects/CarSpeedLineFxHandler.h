#pragma once

#include "game/car/CarComponent.h"

namespace game {

// Speed lines around the car while it is fast on small wheels, denser the faster it goes.
class CarSpeedLineFxHandler final : public CarComponent<CarSpeedLineFxHandler> {
public:
    void OnComponentAttach() override;
    void OnComponentDetach() override;
    void OnEntityUpdate(float elapseSeconds, float realElapseSeconds) override;

    bool IsFxPlaying() const { return isFxPlaying; }

private:
    void SetPlaying(bool playing);

    bool isFxPlaying = false;
};

}  // namespace game
