#pragma once

#include <cstdint>
#include <vector>

#include "platform/assets/FieldSet.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"

namespace platform {

// One knot of a path, in the path object's local space. Without a tangent the curve takes a Catmull-Rom tangent
// from the neighbouring knots; with one, the curve leaves and enters the knot along it (Hermite, per unit of
// segment).
struct SplineKnot {
    Vector3 position;
    bool hasTangent = false;
    Vector3 tangent;
    static void Describe(FieldSet<SplineKnot>& f);
};

// A point on a path: world position, unit direction of travel, and where it lies as a fraction of the length.
struct SplineSample {
    Vector3 position;
    Vector3 forward{0.0f, 0.0f, 1.0f};
    double percent = 0.0;
    Quaternion Rotation() const { return Quaternion::LookRotation(forward); }
};

enum class SplineDirection : int { Backward = -1, Forward = 1 };
enum class SplineInterpolation : std::uint8_t { CatmullRom = 0, Linear = 1 };

// A path through knots, evaluated in world space from its object's transform. A percent is a fraction of the
// path's length (0 = first knot, 1 = last, or the first again on a closed path), so equal steps of percent are
// equal distances. The length is measured on `samplesPerSegment` samples per segment; positions are exact points
// of the curve. Samples are rebuilt by Rebuild() and whenever the knots or the object's pose have changed.
class SplinePath final : public Behaviour {
public:
    std::vector<SplineKnot> knots;
    bool closed = false;
    SplineInterpolation interpolation = SplineInterpolation::CatmullRom;
    int samplesPerSegment = 20;

    bool IsClosed() const { return closed; }
    void SetKnots(std::vector<SplineKnot> k);
    void Rebuild();

    // Length between two percents (of the whole path when left out).
    float Length(double from = 0.0, double to = 1.0) const;
    SplineSample Evaluate(double percent) const;
    Vector3 EvaluatePosition(double percent) const { return Evaluate(percent).position; }
    SplineSample EvaluateAtDistance(float distance) const;
    // The nearest point of the path to a world point.
    SplineSample Project(Vector3 worldPoint) const;
    // The percent `distance` metres away from `from` in `direction`: clamped to 0..1 on an open path, wrapped on a
    // closed one.
    double Travel(double from, float distance, SplineDirection direction = SplineDirection::Forward) const;

    static void Describe(FieldSet<SplinePath>& f);

private:
    void EnsureBuilt() const;
    // Curve point and derivative at parameter u (segment index + fraction), world space.
    void CurveAt(double u, Vector3& position, Vector3& derivative) const;
    double ParameterAtDistance(float d) const;

    mutable bool built = false;
    mutable std::vector<Vector3> worldKnots;
    mutable std::vector<Vector3> worldTangents;
    mutable std::vector<char> knotHasTangent;
    mutable std::vector<Vector3> samples;
    mutable std::vector<float> distances;
    mutable std::vector<double> parameters;
    mutable Vector3 builtPosition, builtScale;
    mutable Quaternion builtRotation;
    mutable std::size_t builtKnotCount = 0;
    mutable bool builtClosed = false;
};

}  // namespace platform
