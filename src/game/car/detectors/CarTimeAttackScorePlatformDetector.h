#pragma once

#include <vector>

#include "game/car/CarComponent.h"
#include "platform/engine/Object.h"
#include "platform/physics/RaycastCommand.h"
#include "platform/physics/RaycastHit.h"

namespace game {

class CurveRoadBlock;

// Finds the time-attack score block nearest the car: a wheel of 20 rays around the detector box in the lane's
// vertical plane, cast as one batch each frame. The last block found stays while no ray finds one.
class CarTimeAttackScorePlatformDetector final : public CarComponent<CarTimeAttackScorePlatformDetector> {
public:
    static constexpr int rayCount = 20;
    static constexpr int MinCommandsPerJob = 5;

    void OnComponentAttach() override;
    void OnComponentDetach() override;
    void OnEntityUpdate(float elapseSeconds, float realElapseSeconds) override;

    CurveRoadBlock* CurrentDetectedCurveRoadBlock() const { return currentDetectedCurveRoadBlock; }

private:
    platform::ObjectRef<CurveRoadBlock> currentDetectedCurveRoadBlock;
    // Allocated once per attach, so the per-frame casts allocate nothing.
    std::vector<platform::RaycastCommand> raycastCommands;
    std::vector<platform::RaycastHit> raycastHitResults;
    bool nativeArrayDisposed = true;
};

}  // namespace game
