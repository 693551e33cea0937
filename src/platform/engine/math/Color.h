/*
 * A float RGBA value with arithmetic applied to each channel, alpha included. Results are not
 * clamped, so sums and products can leave 0..1; Lerp limits only its t. Equality allows a small
 * difference.
 */
#pragma once

#include "platform/engine/math/Mathf.h"

namespace platform {

struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    static constexpr Color yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }
    static Color Lerp(Color x, Color y, float t) {
        t = Mathf::Clamp01(t);
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    // Alpha is scaled as well: white times 0.5 is mid grey at half alpha.
    Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    bool operator==(Color o) const {
        float dr = r - o.r, dg = g - o.g, db = b - o.b, da = a - o.a;
        // Compares squared distance, so colours within about 1e-5 are equal. Two colours can each
        // equal a third and still differ from one another.
        return dr * dr + dg * dg + db * db + da * da < 1e-10f;
    }
    bool operator!=(Color o) const { return !(*this == o); }
};

}  // namespace platform
