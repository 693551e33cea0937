/*
 * Turns a path's waypoints into a polyline with a running length for each point, then finds points
 * on it by distance. BuildPathSamples fills both vectors and PathPointAt needs them as that
 * matching pair: one distance per sample, starting at 0 and not falling. As the lookup goes by
 * length and not by curve parameter, equal steps of the fraction cover equal lengths of the
 * polyline.
 */
#include "platform/tween/TweenPath.h"

#include <algorithm>

namespace platform::detail {

namespace {
// Runs from p1 at t = 0 to p2 at t = 1; p0 and p3 only shape the tangents, so neighbouring
// segments meet exactly at the waypoints.
Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    const float t2 = t * t, t3 = t2 * t;
    return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
           0.5f;
}
Vector3 Bezier(Vector3 a, Vector3 b, Vector3 c, Vector3 d, float t) {
    const float u = 1.0f - t;
    return a * (u * u * u) + b * (3.0f * u * u * t) + c * (3.0f * u * t * t) + d * (t * t * t);
}
}  // namespace

void BuildPathSamples(Vector3 start, const std::vector<Vector3>& waypoints, PathType type, int resolution,
                      std::vector<Vector3>& samples, std::vector<float>& distances) {
    samples.clear();
    distances.clear();
    const int res = std::clamp(resolution, 1, 1000);
    samples.push_back(start);
    if (type == PathType::Linear) {
        for (const Vector3& w : waypoints)
            samples.push_back(w);
    } else if (type == PathType::CatmullRom) {
        const std::size_t n = waypoints.size() + 1;
        // Index 0 is the start and index i is waypoint i - 1. Clamping repeats the end points,
        // which gives the first and last segments the outer neighbours the formula needs.
        auto point = [&](long i) {
            i = std::clamp<long>(i, 0, static_cast<long>(n) - 1);
            return i == 0 ? start : waypoints[static_cast<std::size_t>(i - 1)];
        };
        for (std::size_t s = 0; s + 1 < n; ++s)
            for (int k = 1; k <= res; ++k)
                samples.push_back(CatmullRom(point(long(s) - 1), point(long(s)), point(long(s) + 1), point(long(s) + 2),
                                             float(k) / float(res)));
    } else {
        Vector3 from = start;
        // Waypoints are taken in threes: two control points, then the end point. One or two left
        // over at the end add no samples.
        for (std::size_t i = 0; i + 2 < waypoints.size(); i += 3) {
            for (int k = 1; k <= res; ++k)
                samples.push_back(
                    Bezier(from, waypoints[i], waypoints[i + 1], waypoints[i + 2], float(k) / float(res)));
            from = waypoints[i + 2];
        }
    }
    distances.push_back(0.0f);
    for (std::size_t i = 1; i < samples.size(); ++i)
        distances.push_back(distances.back() + Vector3::Distance(samples[i - 1], samples[i]));
}

Vector3 PathPointAt(const std::vector<Vector3>& samples, const std::vector<float>& distances, float f) {
    if (samples.empty()) return Vector3::zero();
    const float total = distances.back();
    if (total <= 0.0f) return samples.back();
    const float d = f * total;
    // With distances 0, 10, 30 and f = 0.5, d is 15, the first larger distance is at index 2, and
    // t = (15 - 10) / 20 = 0.25 between samples 1 and 2. An f of 1 or more yields the last sample,
    // a negative f the first.
    auto it = std::upper_bound(distances.begin(), distances.end(), d);
    if (it == distances.end()) return samples.back();
    const std::size_t i = static_cast<std::size_t>(it - distances.begin());
    if (i == 0) return samples.front();
    const float span = distances[i] - distances[i - 1];
    const float t = span > 0.0f ? (d - distances[i - 1]) / span : 0.0f;
    return Vector3::LerpUnclamped(samples[i - 1], samples[i], t);
}

}  // namespace platform::detail
