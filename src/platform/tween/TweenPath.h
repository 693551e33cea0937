#pragma once

#include <vector>

#include "platform/engine/math/Vector3.h"
#include "platform/tween/TweenCore.h"

namespace platform::detail {

// Samples the path from `start` through `waypoints` into points with cumulative distances, so that a path tween
// moves at an even speed along it. `resolution` is the number of samples per curved segment.
void BuildPathSamples(Vector3 start, const std::vector<Vector3>& waypoints, PathType type, int resolution,
                      std::vector<Vector3>& samples, std::vector<float>& distances);
// The point at fraction f (0..1) of the sampled length.
Vector3 PathPointAt(const std::vector<Vector3>& samples, const std::vector<float>& distances, float f);

}  // namespace platform::detail
