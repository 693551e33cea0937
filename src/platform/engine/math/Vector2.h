/*
 * A small 2D value type: the arithmetic operators return new vectors, and the compound forms
 * assign the result of the plain ones. Lengths all come from SqrMagnitude, which Magnitude,
 * Normalized, Distance and the equality test build on.
 */
#pragma once

#include <cmath>

#include "platform/engine/math/Mathf.h"

namespace platform {

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    static constexpr Vector2 zero() { return {0, 0}; }
    static constexpr Vector2 one() { return {1, 1}; }
    static constexpr Vector2 up() { return {0, 1}; }
    static constexpr Vector2 down() { return {0, -1}; }
    static constexpr Vector2 left() { return {-1, 0}; }
    static constexpr Vector2 right() { return {1, 0}; }

    // Enough for comparing lengths without a square root: (3, 4) gives 25.
    float SqrMagnitude() const { return x * x + y * y; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    Vector2 Normalized() const {
        float m = Magnitude();
        // Vectors of length 1e-5 or less become zero rather than being divided by a tiny number,
        // so the result is not always of unit length.
        return m > 1e-5f ? Vector2(x / m, y / m) : zero();
    }
    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return Vector2(a.x - b.x, a.y - b.y).Magnitude(); }
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        // Values of t outside 0..1 stop at the ends.
        t = Mathf::Clamp01(t);
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }

    Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    Vector2 operator-() const { return {-x, -y}; }
    Vector2 operator*(float s) const { return {x * s, y * s}; }
    Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    Vector2& operator*=(float s) { return *this = *this * s; }
    // Approximate, as the engine compares vectors.
    bool operator==(Vector2 o) const { return (*this - o).SqrMagnitude() < 1e-10f; }
    // Shares the tolerance of ==, so (0, 0) and (0.000005, 0) do not count as different.
    bool operator!=(Vector2 o) const { return !(*this == o); }
};
// Lets the scalar stand on the left.
inline Vector2 operator*(float s, Vector2 v) { return v * s; }

}  // namespace platform
