/*
 * Evaluates a curve through knots in world space and converts distance along it into the curve's
 * parameter. EnsureBuilt transforms the knots and fills three parallel tables, samples, distances
 * and parameters, and the public queries call it before reading them. A percent is scaled to a
 * distance, ParameterAtDistance looks up the parameter for it, and CurveAt computes the point
 * there. The tables are mutable caches, so const queries may write to them.
 */
#include "platform/splines/SplinePath.h"

#include <algorithm>
#include <cmath>

#include "platform/assets/FieldDescription.h"
#include "platform/engine/Transform.h"

namespace platform {

void SplinePath::SetKnots(std::vector<SplineKnot> k) {
    knots = std::move(k);
    built = false;
}

void SplinePath::Rebuild() {
    built = false;
    EnsureBuilt();
}

void SplinePath::EnsureBuilt() const {
    const Transform* t = transform();
    const Vector3 p = t->Position(), s = t->LossyScale();
    const Quaternion r = t->Rotation();
    // Only the knot count, the closed flag and the pose are compared. Other edits, such as moving
    // a knot in place or changing samplesPerSegment, are picked up through Rebuild.
    if (built && builtKnotCount == knots.size() && builtClosed == closed && p == builtPosition && s == builtScale &&
        r == builtRotation)
        return;
    built = true;
    builtPosition = p;
    builtScale = s;
    builtRotation = r;
    builtKnotCount = knots.size();
    builtClosed = closed;

    worldKnots.clear();
    worldTangents.clear();
    knotHasTangent.clear();
    for (const SplineKnot& k : knots) {
        worldKnots.push_back(t->TransformPoint(k.position));
        worldTangents.push_back(t->TransformVector(k.tangent));
        knotHasTangent.push_back(k.hasTangent ? 1 : 0);
    }
    samples.clear();
    distances.clear();
    parameters.clear();
    const std::size_t n = worldKnots.size();
    if (n == 0) return;
    // Closing adds a segment from the last knot back to the first: 4 knots make 4 segments closed
    // and 3 open. A single knot makes none, which leaves one sample and a length of 0.
    const std::size_t segments = n < 2 ? 0 : (closed ? n : n - 1);
    const int res = std::clamp(samplesPerSegment, 1, 1000);  // a bad asset must not eat the memory
    Vector3 pos, d;
    CurveAt(0.0, pos, d);
    samples.push_back(pos);
    distances.push_back(0.0f);
    parameters.push_back(0.0);
    for (std::size_t seg = 0; seg < segments; ++seg)
        for (int k = 1; k <= res; ++k) {
            const double u = double(seg) + double(k) / res;
            CurveAt(u, pos, d);
            // Sums straight chords between samples, and must come before the push below, while
            // samples.back() is still the previous point.
            distances.push_back(distances.back() + Vector3::Distance(samples.back(), pos));
            samples.push_back(pos);
            parameters.push_back(u);
        }
}

void SplinePath::CurveAt(double u, Vector3& position, Vector3& derivative) const {
    const std::size_t n = worldKnots.size();
    derivative = Vector3::forward();
    if (n == 0) {
        position = transform()->Position();
        return;
    }
    if (n == 1) {
        position = worldKnots[0];
        return;
    }
    const std::size_t segments = closed ? n : n - 1;
    std::size_t seg = static_cast<std::size_t>(std::floor(u));
    // The end of the path lands one past the last segment: with 3 segments, u = 3 becomes segment
    // 2 with fraction 1.
    if (seg >= segments) seg = segments - 1;
    const float f = static_cast<float>(u - double(seg));
    auto knot = [&](long i) -> Vector3 {
        // The second modulo handles negative indices: with 4 knots, -1 becomes 3.
        if (closed) return worldKnots[static_cast<std::size_t>(((i % long(n)) + long(n)) % long(n))];
        return worldKnots[static_cast<std::size_t>(std::clamp<long>(i, 0, long(n) - 1))];
    };
    const long i0 = long(seg), i1 = long(seg) + 1;
    const Vector3 a = knot(i0), b = knot(i1);
    if (interpolation == SplineInterpolation::Linear) {
        position = Vector3::LerpUnclamped(a, b, f);
        derivative = b - a;
        return;
    }
    auto tangentAt = [&](long i) -> Vector3 {
        const std::size_t idx = closed ? static_cast<std::size_t>(((i % long(n)) + long(n)) % long(n))
                                       : static_cast<std::size_t>(std::clamp<long>(i, 0, long(n) - 1));
        if (knotHasTangent[idx]) return worldTangents[idx];
        // An open path has no neighbour beyond its ends, so the end tangents are the difference to
        // the one adjacent knot.
        if (!closed && (i <= 0 || i >= long(n) - 1))
            return i <= 0 ? knot(1) - knot(0) : knot(long(n) - 1) - knot(long(n) - 2);
        return (knot(i + 1) - knot(i - 1)) * 0.5f;
    };
    const Vector3 m0 = tangentAt(i0), m1 = tangentAt(i1);
    const float f2 = f * f, f3 = f2 * f;
    // Hermite weights: f = 0 gives a and f = 1 gives b, while f = 0.5 weighs both knots by 0.5 and
    // the tangents by 0.125 and -0.125.
    position = a * (2 * f3 - 3 * f2 + 1) + m0 * (f3 - 2 * f2 + f) + b * (-2 * f3 + 3 * f2) + m1 * (f3 - f2);
    derivative = a * (6 * f2 - 6 * f) + m0 * (3 * f2 - 4 * f + 1) + b * (-6 * f2 + 6 * f) + m1 * (3 * f2 - 2 * f);
}

double SplinePath::ParameterAtDistance(float d) const {
    if (distances.size() < 2) return 0.0;
    const float total = distances.back();
    d = std::clamp(d, 0.0f, total);
    // Finds the first sample at or beyond d and interpolates from the one before. With distances
    // 0, 2, 5 and parameters 0, 0.5, 1, d = 3.5 lies halfway through the last span and gives 0.75.
    auto it = std::lower_bound(distances.begin(), distances.end(), d);
    if (it == distances.begin()) return parameters.front();
    if (it == distances.end()) return parameters.back();
    const std::size_t i = static_cast<std::size_t>(it - distances.begin());
    const float span = distances[i] - distances[i - 1];
    const double f = span > 0.0f ? double(d - distances[i - 1]) / span : 0.0;
    return parameters[i - 1] + (parameters[i] - parameters[i - 1]) * f;
}

float SplinePath::Length(double from, double to) const {
    EnsureBuilt();
    if (distances.empty()) return 0.0f;
    from = std::clamp(from, 0.0, 1.0);
    to = std::clamp(to, 0.0, 1.0);
    // Percent is already proportional to length, so no table search is needed, and the order of
    // the two ends does not matter.
    return static_cast<float>(std::fabs(to - from) * distances.back());
}

SplineSample SplinePath::EvaluateAtDistance(float distance) const {
    EnsureBuilt();
    SplineSample s;
    const float total = distances.empty() ? 0.0f : distances.back();
    const float d = std::clamp(distance, 0.0f, total);
    Vector3 derivative;
    CurveAt(ParameterAtDistance(d), s.position, derivative);
    // A vanishing derivative, as between coincident knots, has no direction; the sample then keeps
    // its default forward.
    if (derivative.Magnitude() > 1e-6f) s.forward = derivative.Normalized();
    s.percent = total > 0.0f ? double(d) / total : 0.0;
    return s;
}

SplineSample SplinePath::Evaluate(double percent) const {
    EnsureBuilt();
    const double p = std::clamp(percent, 0.0, 1.0);
    const float total = distances.empty() ? 0.0f : distances.back();
    SplineSample s = EvaluateAtDistance(static_cast<float>(p * total));
    // Restores the requested percent, which the float distance would have rounded, or turned into
    // 0 on a path without length.
    s.percent = p;
    return s;
}

SplineSample SplinePath::Project(Vector3 point) const {
    EnsureBuilt();
    if (samples.size() < 2) return Evaluate(0.0);
    float bestDistance = -1.0f, bestAlong = 0.0f;
    for (std::size_t i = 0; i + 1 < samples.size(); ++i) {
        const Vector3 a = samples[i], ab = samples[i + 1] - a;
        const float len2 = Vector3::Dot(ab, ab);
        const float f = len2 > 0.0f ? std::clamp(Vector3::Dot(point - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
        const float d = Vector3::Distance(point, a + ab * f);
        // The negative start value marks that nothing is found yet; on a tie the earlier chord
        // wins.
        if (bestDistance < 0.0f || d < bestDistance) {
            bestDistance = d;
            bestAlong = distances[i] + (distances[i + 1] - distances[i]) * f;
        }
    }
    // The search runs on chords, so the point is evaluated again by distance to lie on the curve
    // itself.
    return EvaluateAtDistance(bestAlong);
}

double SplinePath::Travel(double from, float distance, SplineDirection direction) const {
    EnsureBuilt();
    const float total = distances.empty() ? 0.0f : distances.back();
    if (total <= 0.0f) return std::clamp(from, 0.0, 1.0);
    double p = from + double(distance) / total * static_cast<int>(direction);
    if (closed) {
        // fmod keeps the sign, hence the correction below: from 0.25, half a length backward gives
        // -0.25 and then 0.75. A full lap from 0 returns 0, not 1.
        p = std::fmod(p, 1.0);
        if (p < 0.0) p += 1.0;
        return p;
    }
    return std::clamp(p, 0.0, 1.0);
}

}  // namespace platform

namespace platform {

void SplineKnot::Describe(FieldSet<SplineKnot>& f) {
    f.Field("position", &SplineKnot::position)
        .Field("hasTangent", &SplineKnot::hasTangent)
        .Field("tangent", &SplineKnot::tangent);
}

void SplinePath::Describe(FieldSet<SplinePath>& f) {
    f.Field("knots", &SplinePath::knots)
        .Field("closed", &SplinePath::closed)
        .Field("interpolation", &SplinePath::interpolation)
        .Field("samplesPerSegment", &SplinePath::samplesPerSegment);
}

}  // namespace platform
