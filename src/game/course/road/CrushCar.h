#pragma once

#include <vector>

#include "game/course/road/RoadElement.h"
#include "platform/engine/math/Vector3.h"

namespace game {

// Stand-in until the crushable cars land: a parked car that only remembers where it was crushed in this show.
class CrushCar final : public RoadElement {
public:
    struct Crush {
        platform::Vector3 crushPosition;
        float wheelWidth = 0.0f;
    };

    void OnShow() override { crushes.clear(); }
    void OnCrush(platform::Vector3 crushPosition, float wheelWidth) { crushes.push_back({crushPosition, wheelWidth}); }
    const std::vector<Crush>& Crushes() const { return crushes; }

    static void Describe(platform::FieldSet<CrushCar>& f);

private:
    std::vector<Crush> crushes;
};

}  // namespace game
