#pragma once

#include <vector>

#include "game/core/systems/SystemBase.h"
#include "game/course/road/AiBehaviourPointWorld.h"
#include "platform/engine/Vector3.h"

namespace game {

// The course of the current level. Placeholder until road building lands: it holds the computer drivers'
// behaviour points in world coordinates and answers which one governs a position; the segments come later.
class RaceRoadSystem final : public SystemWithId<RaceRoadSystem> {
public:
    // Kept sorted by start position.
    void AddAiBehaviourPoint(const AiBehaviourPointWorld& point);
    const std::vector<AiBehaviourPointWorld>& AiBehaviourPoints() const { return aiBehaviourPoints; }

    // The point that governs a car at detectPosition (only its z counts), or null.
    const AiBehaviourPointWorld* GetActiveAiBehaviourPoint(platform::Vector3 detectPosition) const;

private:
    std::vector<AiBehaviourPointWorld> aiBehaviourPoints;
};

}  // namespace game
