#pragma once

#include <utility>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/framework/ReferencePool.h"
#include "platform/physics/RaycastHit.h"

namespace game {

class CarColliderInfo;
class CarEntity;

// The colliders of one car found inside a water or mud volume this frame, with their cast hits (parallel lists).
// Kept in the reference pool.
class CarCollisionGroup final : public platform::IReference {
public:
    // The most colliders one cast reports (the water's and the mud's hit arrays), so a group never grows in a frame.
    static constexpr std::size_t MaxColliders = 10;

    CarCollisionGroup() {
        carColliderInfos.reserve(MaxColliders);
        raycastHits.reserve(MaxColliders);
    }

    platform::ObjectRef<CarEntity> carEntity;
    std::vector<CarColliderInfo*> carColliderInfos;
    std::vector<platform::RaycastHit> raycastHits;

    void Clear() override {
        carColliderInfos.clear();
        raycastHits.clear();
        carEntity.Reset();
    }
};

// The groups of one frame by car, in the order the cars were first met (a small flat map: a frame's few cars
// allocate nothing once it has grown).
class CarCollisionGroups {
public:
    using Entry = std::pair<platform::ObjectRef<CarEntity>, CarCollisionGroup*>;

    CarCollisionGroups() = default;
    CarCollisionGroups(const CarCollisionGroups&) = delete;
    CarCollisionGroups& operator=(const CarCollisionGroups&) = delete;
    ~CarCollisionGroups() { Unprepare(); }

    // Room for `cars` groups in the map, and in the pool for those of every prepared map at once, so that a frame
    // with that many cars in each allocates nothing. Run at show, not in a frame.
    void Prepare(std::size_t cars);
    // Releases the groups and gives the prepared room back (at hide).
    void Unprepare();
    // The car's group, acquired from the pool on its first use this frame.
    CarCollisionGroup& For(const platform::ObjectRef<CarEntity>& car);
    CarCollisionGroup* Find(const CarEntity* car) const;
    // Every group back to the pool; the map is empty afterwards.
    void ReleaseAll();
    const std::vector<Entry>& Entries() const { return entries; }
    bool Empty() const { return entries.empty(); }

private:
    // Cars prepared by every map alive.
    static inline std::size_t preparedCarsOfAllMaps = 0;
    std::vector<Entry> entries;
    std::size_t preparedCars = 0;
};

}  // namespace game
