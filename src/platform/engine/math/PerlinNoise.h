#pragma once

namespace platform {

// Classic gradient noise over the plane: smooth, repeating every 256 units, about -1..1, and 0 at whole-number
// points. Pure function of its input, safe on any thread.
class PerlinNoise {
public:
    static float Noise(float x, float y);
};

}  // namespace platform
