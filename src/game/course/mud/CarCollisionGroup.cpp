/*
 * Gathers what each car touches in a volume into one pooled group per car, found by a linear
 * search over a flat list. For adds a group when the car has none, Find only looks, and ReleaseAll
 * empties the list for the next round. Prepare and Unprepare keep a static total, shared by all
 * instances, of the cars reserved for.
 */
#include "game/course/mud/CarCollisionGroup.h"

namespace game {

void CarCollisionGroups::Prepare(std::size_t cars) {
    if (cars <= preparedCars) return;
    entries.reserve(cars);
    preparedCarsOfAllMaps += cars - preparedCars;
    preparedCars = cars;
    // Every water and mud of the course shares the pool, and each holds its groups from one frame to the next.
    const std::size_t acquired = platform::ReferencePool::AcquiredCount<CarCollisionGroup>();
    // With 16 cars prepared in all and 3 groups in use, 13 are asked of the pool.
    if (preparedCarsOfAllMaps > acquired)
        platform::ReferencePool::Prefill<CarCollisionGroup>(preparedCarsOfAllMaps - acquired, [](CarCollisionGroup&) {});
}

void CarCollisionGroups::Unprepare() {
    ReleaseAll();
    preparedCarsOfAllMaps -= preparedCars;
    preparedCars = 0;
}

CarCollisionGroup& CarCollisionGroups::For(const platform::ObjectRef<CarEntity>& car) {
    for (const Entry& e : entries)
        if (e.first.Get() == car.Get()) return *e.second;
    CarCollisionGroup* group = platform::ReferencePool::Acquire<CarCollisionGroup>();
    group->carEntity = car;
    entries.emplace_back(car, group);
    return *group;
}

CarCollisionGroup* CarCollisionGroups::Find(const CarEntity* car) const {
    for (const Entry& e : entries)
        if (e.first.Get() == car) return e.second;
    return nullptr;
}

void CarCollisionGroups::ReleaseAll() {
    for (const Entry& e : entries)
        platform::ReferencePool::Release(e.second);
    entries.clear();
}

}  // namespace game
