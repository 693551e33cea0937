#pragma once

#include <vector>

#include "game/car/CarComponent.h"

namespace game {

class ICarDecelerator;

// The water and mud surfaces under the car this frame, read by the speed updater. Placeholder until the
// race-phase detectors land: it holds the list; the probing of the detector box and the loop sound come later.
class CarDeceleratorDetector final : public CarComponent<CarDeceleratorDetector> {
public:
    const std::vector<ICarDecelerator*>& CurrentDetectedCarDecelerator() const { return currentDetectedCarDecelerator; }
    std::vector<ICarDecelerator*>& MutableDetectedCarDecelerator() { return currentDetectedCarDecelerator; }

private:
    std::vector<ICarDecelerator*> currentDetectedCarDecelerator;
};

}  // namespace game
