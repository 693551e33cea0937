#pragma once

#include <vector>

#include "game/car/CarComponent.h"
#include "platform/engine/Object.h"

namespace game {

class WheelEntity;

// Shows the four models of a wheel under the car's visual wheels. Both loaders report this class's id.
class CarWheelLoader : public CarComponent<CarWheelLoader> {
public:
    void OnComponentAttach() override;
    void OnComponentDetach() override;
    virtual int GetNeedLoadWheelId() = 0;

    void LoadWheels(int wheelId);
    int CurrentWheelId() const { return currentWheelId; }
    const std::vector<platform::ObjectRef<WheelEntity>>& LoadedWheelEntities() const { return loadedWheelEntities; }

private:
    void UnloadWheels();

    int currentWheelId = -1;
    std::vector<platform::ObjectRef<WheelEntity>> loadedWheelEntities;
    std::vector<int> loadingIds;
};

// The wheel the player fitted to this car.
class PlayerCarWheelLoader final : public CarWheelLoader {
public:
    int GetNeedLoadWheelId() override;
};

// The wheel race flow picked for a computer car.
class AiCarWheelLoader final : public CarWheelLoader {
public:
    explicit AiCarWheelLoader(int wheelId) : wheelId(wheelId) {}
    int GetNeedLoadWheelId() override { return wheelId; }

private:
    int wheelId;
};

}  // namespace game
