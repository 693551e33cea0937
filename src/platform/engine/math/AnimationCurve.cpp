/*
 * Keeps a list of keys sorted by time and samples it. The constructor sorts, AddKey inserts in
 * order, and the binary search in Evaluate depends on that order. The static builders only choose
 * two keys and their tangents, then go through the constructor.
 */
#include "platform/engine/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace platform {

AnimationCurve::AnimationCurve(std::vector<Keyframe> k) : keys(std::move(k)) {
    std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // Equal times would divide by zero in the slope, so the curve becomes flat at v1.
    if (t0 == t1) return Constant(t0, t1, v1);
    float slope = (v1 - v0) / (t1 - t0);
    return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float v) {
    return AnimationCurve({{t0, v, 0, 0}, {t1, v, 0, 0}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

void AnimationCurve::AddKey(Keyframe k) {
    auto pos = std::upper_bound(keys.begin(), keys.end(), k.time,
                                [](float t, const Keyframe& e) { return t < e.time; });
    // The upper bound places a key after those of equal time: adding time 1 to 0, 1, 2 inserts at
    // index 2.
    keys.insert(pos, k);
}

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0.0f;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    auto hi = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe& e) { return t < e.time; });
    const Keyframe& a = *(hi - 1);
    const Keyframe& b = *hi;
    float dt = b.time - a.time;
    if (dt <= 0.0f) return b.value;
    // An infinite tangent would spoil the sum below.
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;  // stepped
    float t = (time - a.time) / dt;
    float t2 = t * t, t3 = t2 * t;
    // At t = 0.5 the weights are 0.5, 0.125, 0.5 and -0.125.
    float h00 = 2 * t3 - 3 * t2 + 1, h10 = t3 - 2 * t2 + t, h01 = -2 * t3 + 3 * t2, h11 = t3 - t2;
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

}  // namespace platform
