#pragma once

#include <array>
#include <vector>

#include "game/car/CarComponent.h"

namespace platform {
class Collider;
}

namespace game {

class ICarDecelerator;

// Lists the water and mud surfaces inside the car's detector box each frame, for the speed updater, and runs the
// player's wading sound while there are any.
class CarDeceleratorDetector final : public CarComponent<CarDeceleratorDetector> {
public:
    static constexpr int DeceleratorSoundId = 18;

    // Room for every surface the cast can return, so a frame never grows the list.
    CarDeceleratorDetector() { currentDetectedCarDecelerator.reserve(cacheColliders.size()); }

    void OnComponentDetach() override;
    void OnEntityUpdate(float elapseSeconds, float realElapseSeconds) override;

    const std::vector<ICarDecelerator*>& CurrentDetectedCarDecelerator() const { return currentDetectedCarDecelerator; }

private:
    // Shared by every car: at most two surfaces are seen at once.
    static inline std::array<platform::Collider*, 2> cacheColliders{};
    std::vector<ICarDecelerator*> currentDetectedCarDecelerator;
    bool isAudioPlaying = false;
};

}  // namespace game
