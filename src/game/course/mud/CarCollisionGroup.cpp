#include "game/course/mud/CarCollisionGroup.h"

namespace game {

CarCollisionGroup& CarCollisionGroups::For(CarEntity* car) {
    for (const Entry& e : entries)
        if (e.first == car) return *e.second;
    CarCollisionGroup* group = platform::ReferencePool::Acquire<CarCollisionGroup>();
    group->carEntity = car;
    entries.emplace_back(car, group);
    return *group;
}

CarCollisionGroup* CarCollisionGroups::Find(const CarEntity* car) const {
    for (const Entry& e : entries)
        if (e.first == car) return e.second;
    return nullptr;
}

void CarCollisionGroups::ReleaseAll() {
    for (const Entry& e : entries)
        platform::ReferencePool::Release(e.second);
    entries.clear();
}

}  // namespace game
