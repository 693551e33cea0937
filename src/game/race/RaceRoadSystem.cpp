#include "game/race/RaceRoadSystem.h"

#include <algorithm>

namespace game {

void RaceRoadSystem::AddAiBehaviourPoint(const AiBehaviourPointWorld& point) {
    auto at = std::upper_bound(aiBehaviourPoints.begin(), aiBehaviourPoints.end(), point.StartPositionZ(),
                               [](float z, const AiBehaviourPointWorld& p) { return z < p.StartPositionZ(); });
    aiBehaviourPoints.insert(at, point);
}

const AiBehaviourPointWorld* RaceRoadSystem::GetActiveAiBehaviourPoint(platform::Vector3 detectPosition) const {
    for (auto it = aiBehaviourPoints.rbegin(); it != aiBehaviourPoints.rend(); ++it) {
        if (it->StartPositionZ() > detectPosition.z) continue;
        return detectPosition.z - it->StartPositionZ() <= it->ActiveDistance() ? &*it : nullptr;
    }
    return nullptr;
}

}  // namespace game
