#pragma once

#include <utility>
#include <vector>

#include "platform/framework/ReferencePool.h"
#include "platform/physics/RaycastHit.h"

namespace game {

class CarColliderInfo;
class CarEntity;

// The colliders of one car found inside a water or mud volume this frame, with their cast hits (parallel lists).
// Kept in the reference pool.
class CarCollisionGroup final : public platform::IReference {
public:
    CarEntity* carEntity = nullptr;
    std::vector<CarColliderInfo*> carColliderInfos;
    std::vector<platform::RaycastHit> raycastHits;

    void Clear() override {
        carColliderInfos.clear();
        raycastHits.clear();
        carEntity = nullptr;
    }
};

// The groups of one frame by car, in the order the cars were first met (a small flat map: a frame's few cars
// allocate nothing once it has grown).
class CarCollisionGroups {
public:
    using Entry = std::pair<CarEntity*, CarCollisionGroup*>;

    // The car's group, acquired from the pool on its first use this frame.
    CarCollisionGroup& For(CarEntity* car);
    CarCollisionGroup* Find(const CarEntity* car) const;
    // Every group back to the pool; the map is empty afterwards.
    void ReleaseAll();
    const std::vector<Entry>& Entries() const { return entries; }
    bool Empty() const { return entries.empty(); }

private:
    std::vector<Entry> entries;
};

}  // namespace game
