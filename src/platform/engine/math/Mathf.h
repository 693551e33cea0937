/*
 * Stateless scalar functions; the one value carried between calls is the velocity that
 * SmoothDamp's caller owns and passes by reference. Clamp01 limits the interpolators. Repeat does
 * the wrapping for PingPong and DeltaAngle, and DeltaAngle in turn serves MoveTowardsAngle and
 * LerpAngle. Sin, Cos and Atan2 work in radians, the angle helpers in degrees.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {

// Scalar helpers with the engine's conventions (degrees, float).
struct Mathf {
    static constexpr float PI = 3.14159265358979323846f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    // The smallest positive float, not the rounding step near 1: adding it to 1 changes nothing.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float MaxValue = std::numeric_limits<float>::max();

    static float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
    static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // Equal ends give 0 instead of a division by zero. Reversed ends work: from 10 to 0, the value
    // 2.5 gives 0.75.
    static float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.0f; }
    // Zero counts as positive, so the result is 1 there.
    static float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }
    static float Abs(float f) { return std::fabs(f); }
    static float Min(float a, float b) { return a < b ? a : b; }
    static float Max(float a, float b) { return a > b ? a : b; }
    static float Sqrt(float f) { return std::sqrt(f); }
    static float Pow(float f, float p) { return std::pow(f, p); }
    static float Sin(float f) { return std::sin(f); }
    static float Cos(float f) { return std::cos(f); }
    static float Atan2(float y, float x) { return std::atan2(y, x); }
    // Round half to even, as the engine does.
    static float Round(float f) { return std::nearbyint(f); }
    static int RoundToInt(float f) { return static_cast<int>(std::nearbyint(f)); }
    static int FloorToInt(float f) { return static_cast<int>(std::floor(f)); }
    static int CeilToInt(float f) { return static_cast<int>(std::ceil(f)); }

    // The tolerance is a millionth of the larger magnitude, about 0.001 near 1000. The Epsilon
    // term lets 0 match 0, which the strict comparison would otherwise reject.
    static bool Approximately(float a, float b) {
        return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
    }
    static float MoveTowards(float current, float target, float maxDelta) {
        // Returning the target exactly prevents overshoot and rounding drift.
        if (std::fabs(target - current) <= maxDelta) return target;
        return current + Sign(target - current) * maxDelta;
    }
    // The floor wraps negative input upwards: -30 with length 360 gives 330. The clamp catches
    // rounding just outside the range.
    static float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }
    // The shortest signed turn: from 350 to 10 is 20, not -340. A half turn comes out as +180.
    static float DeltaAngle(float current, float target) {
        float delta = Repeat(target - current, 360.0f);
        if (delta > 180.0f) delta -= 360.0f;
        return delta;
    }
    static float MoveTowardsAngle(float current, float target, float maxDelta) {
        float delta = DeltaAngle(current, target);
        // Within reach, the target is returned as given, not as an equivalent angle: from 350 to
        // 10, a step of 30 gives 10 and a step of 5 gives 355.
        if (-maxDelta < delta && delta < maxDelta) return target;
        return MoveTowards(current, current + delta, maxDelta);
    }
    static float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }
    static float SmoothStep(float from, float to, float t) {
        t = Clamp01(t);
        t = -2.0f * t * t * t + 3.0f * t * t;
        return to * t + from * (1.0f - t);
    }
    static float PingPong(float t, float length) {
        // Folds a sawtooth into a triangle wave: t = 4 with length 3 gives 2.
        t = Repeat(t, length * 2.0f);
        return length - std::fabs(t - length);
    }
    // Critically damped spring towards target (game programming gems 4, the engine's formula).
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
        smoothTime = std::max(0.0001f, smoothTime);
        float omega = 2.0f / smoothTime;
        float x = omega * deltaTime;
        // Approximates e to the minus x; it stays within 0..1 for non-negative x, so long frames
        // still settle.
        float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
        float change = current - target;
        float originalTo = target;
        float maxChange = maxSpeed * smoothTime;
        // The speed limit works by pulling the target to within maxChange of the current value.
        change = Clamp(change, -maxChange, maxChange);
        target = current - change;
        float temp = (currentVelocity + omega * change) * deltaTime;
        currentVelocity = (currentVelocity - omega * temp) * exp;
        float output = target + (change + temp) * exp;
        // True once the output has passed the real target, from either side; it then stops there.
        if ((originalTo - current > 0.0f) == (output > originalTo)) {
            output = originalTo;
            currentVelocity = (output - originalTo) / deltaTime;
        }
        return output;
    }
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                            float deltaTime) {
        return SmoothDamp(current, target, currentVelocity, smoothTime, Infinity, deltaTime);
    }
};

}  // namespace platform
