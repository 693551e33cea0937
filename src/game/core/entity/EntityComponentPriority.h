#pragma once

namespace game {

// Update priorities of entity components; lower runs earlier.
class EntityComponentPriority {
public:
    static constexpr int CarStableDetector = 0;
    static constexpr int CarPosConstrain = 1;
    static constexpr int CarSpeedUpdater = 2;
    static constexpr int Common = 3;
};

}  // namespace game
