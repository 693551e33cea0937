/*
 * A 3D value type with the vector geometry that the rotation and bounds code builds on. Functions
 * return new vectors; Normalize, the compound operators, the mutable index and SmoothDamp's
 * velocity argument are what write in place. Lengths derive from SqrMagnitude, and several
 * functions compare squares first so that the square root is taken only when needed. Degenerate
 * input, such as a zero vector, mostly yields zero instead of NaN.
 */
#pragma once

#include <cmath>

#include "platform/engine/math/Mathf.h"

namespace platform {

// Left-handed: X right, Y up, Z forward.
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    constexpr Vector3(float x_, float y_) : x(x_), y(y_), z(0.0f) {}

    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 up() { return {0, 1, 0}; }
    static constexpr Vector3 down() { return {0, -1, 0}; }
    static constexpr Vector3 left() { return {-1, 0, 0}; }
    static constexpr Vector3 right() { return {1, 0, 0}; }
    static constexpr Vector3 forward() { return {0, 0, 1}; }
    static constexpr Vector3 back() { return {0, 0, -1}; }

    // Any index other than 0 or 1 selects z; there is no range check.
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }

    float SqrMagnitude() const { return x * x + y * y + z * z; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    Vector3 Normalized() const {
        float m = Magnitude();
        // Too short to have a dependable direction gives exact zero, which callers can test for.
        return m > 1e-5f ? Vector3(x / m, y / m, z / m) : zero();
    }
    void Normalize() { *this = Normalized(); }

    static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Order matters, since swapping the arguments flips the sign: right cross up is forward.
    static Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b) { return Vector3(a.x - b.x, a.y - b.y, a.z - b.z).Magnitude(); }
    static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    // fmin and fmax ignore a NaN when the other operand is a number.
    static Vector3 Min(Vector3 a, Vector3 b) { return {std::fmin(a.x, b.x), std::fmin(a.y, b.y), std::fmin(a.z, b.z)}; }
    static Vector3 Max(Vector3 a, Vector3 b) { return {std::fmax(a.x, b.x), std::fmax(a.y, b.y), std::fmax(a.z, b.z)}; }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
        Vector3 d{target.x - current.x, target.y - current.y, target.z - current.z};
        float sq = d.SqrMagnitude();
        // The zero check also protects the division below when maxDelta is negative, which moves
        // away from the target. From the origin towards (3, 4, 0), a step of 1 gives (0.6, 0.8,
        // 0).
        if (sq == 0.0f || (maxDelta >= 0.0f && sq <= maxDelta * maxDelta)) return target;
        float m = std::sqrt(sq);
        return {current.x + d.x / m * maxDelta, current.y + d.y / m * maxDelta, current.z + d.z / m * maxDelta};
    }
    static Vector3 Project(Vector3 v, Vector3 onNormal) {
        float sq = onNormal.SqrMagnitude();
        if (sq < Mathf::Epsilon) return zero();
        // Dividing by the squared length means onNormal need not be a unit vector: (2, 3, 0) onto
        // (0, 2, 0) has d = 1.5 and gives (0, 3, 0).
        float d = Dot(v, onNormal) / sq;
        return {onNormal.x * d, onNormal.y * d, onNormal.z * d};
    }
    static Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal) {
        // Removing the part along the normal leaves the part in the plane; a zero normal leaves v
        // unchanged.
        Vector3 p = Project(v, planeNormal);
        return {v.x - p.x, v.y - p.y, v.z - p.z};
    }
    static Vector3 ClampMagnitude(Vector3 v, float maxLength) {
        float sq = v.SqrMagnitude();
        // Shorter vectors pass through untouched. With a limit of 5, (6, 8, 0) becomes (3, 4, 0).
        if (sq <= maxLength * maxLength) return v;
        float m = std::sqrt(sq);
        return {v.x / m * maxLength, v.y / m * maxLength, v.z / m * maxLength};
    }
    // Unsigned angle in degrees.
    static float Angle(Vector3 from, Vector3 to) {
        float denom = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
        // A zero vector has no direction, so its angle is reported as 0 instead of dividing by
        // zero.
        if (denom < 1e-15f) return 0.0f;
        // Rounding can take the cosine of parallel vectors just past 1, where acos gives NaN.
        float d = Mathf::Clamp(Dot(from, to) / denom, -1.0f, 1.0f);
        return std::acos(d) * Mathf::Rad2Deg;
    }
    // The sign tells which side of axis the turn falls on: forward to right about up is +90, and
    // the reverse is -90. When the cross product is zero or perpendicular to axis, the angle stays
    // positive.
    static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
        float a = Angle(from, to);
        Vector3 c = Cross(from, to);
        return Dot(axis, c) < 0.0f ? -a : a;
    }
    // Runs a separate spring per axis, so maxSpeed limits each axis and a diagonal move can be
    // faster overall. The caller must keep velocity between calls.
    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime,
                              float maxSpeed = Mathf::Infinity) {
        return {Mathf::SmoothDamp(current.x, target.x, velocity.x, smoothTime, maxSpeed, deltaTime),
                Mathf::SmoothDamp(current.y, target.y, velocity.y, smoothTime, maxSpeed, deltaTime),
                Mathf::SmoothDamp(current.z, target.z, velocity.z, smoothTime, maxSpeed, deltaTime)};
    }

    Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vector3 operator-() const { return {-x, -y, -z}; }
    Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    Vector3& operator-=(Vector3 o) { return *this = *this - o; }
    Vector3& operator*=(float s) { return *this = *this * s; }
    Vector3& operator/=(float s) { return *this = *this / s; }
    // Approximate, as the engine compares vectors.
    bool operator==(Vector3 o) const { return (*this - o).SqrMagnitude() < 1e-10f; }
    // A NaN component makes == false, so such a vector differs even from itself.
    bool operator!=(Vector3 o) const { return !(*this == o); }
    // Detects NaN and infinity, which the comparisons above cannot tell apart from an ordinary
    // difference.
    bool IsFinite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }
};
inline Vector3 operator*(float s, Vector3 v) { return v * s; }

}  // namespace platform
