#pragma once

#include <cstdint>

namespace platform {

// The standard easing curves: f(0) = 0 and f(1) = 1; Back overshoots, Bounce stays inside [0, 1].
enum class Ease : std::uint8_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

class Easing {
public:
    // The eased fraction for a fraction of time t in [0, 1].
    static float Evaluate(Ease ease, float t);
};

}  // namespace platform
