#pragma once

#include <cmath>
#include <string>

#include "platform/assets/FieldReader.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"

namespace platform {

// The range of positions and sizes that templates and scenes may give. A zero or huge size makes a degenerate
// shape that nothing ever touches, a far-away position an object nothing ever reaches: both end in a game that
// waits for ever, so the loader refuses them, naming the file and object path.
namespace field_limits {

// Metres from the parent; courses and scenes span a few kilometres.
inline constexpr float kMaxCoordinate = 100000.0f;
// Magnitude of a scale or collider size. A negative scale mirrors and is allowed.
inline constexpr float kMinSize = 0.001f;
inline constexpr float kMaxSize = 10000.0f;

inline std::string Number(float v) {
    std::string text = std::to_string(v);
    // "2147483648.000000" -> "2147483648"
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') text.pop_back();
    }
    return text;
}

inline const char* Axis(int i) {
    return i == 0 ? "x" : (i == 1 ? "y" : "z");
}

// Fails unless every component is finite and at most kMaxCoordinate from 0.
inline void CheckPosition(FieldReader& r, const Vector3& v) {
    for (int i = 0; i < 3; ++i)
        if (!std::isfinite(v[i]) || std::fabs(v[i]) > kMaxCoordinate)
            r.Fail(std::string(Axis(i)) + " is " + Number(v[i]) + "; a position lies within " + Number(kMaxCoordinate) +
                   " of its parent");
}

// Fails unless the size's magnitude lies in [kMinSize, kMaxSize]; a negative value is allowed when `mirror`.
inline void CheckSize(FieldReader& r, float v, bool mirror, const char* axis = nullptr) {
    const bool ok = std::isfinite(v) && (mirror || v > 0.0f) && std::fabs(v) >= kMinSize && std::fabs(v) <= kMaxSize;
    if (ok) return;
    r.Fail((axis ? std::string(axis) + " is " : std::string("is ")) + Number(v) + "; a size lies between " +
           Number(kMinSize) + " and " + Number(kMaxSize) + (mirror ? " (negative to mirror)" : ""));
}

inline void CheckSizes(FieldReader& r, const Vector3& v, bool mirror) {
    for (int i = 0; i < 3; ++i)
        CheckSize(r, v[i], mirror, Axis(i));
}

// Fails unless the value is finite and between 0 and kMaxSize (a length that may be zero: travel, width).
inline void CheckLength(FieldReader& r, float v) {
    if (!std::isfinite(v) || v < 0.0f || v > kMaxSize)
        r.Fail("is " + Number(v) + "; a length lies between 0 and " + Number(kMaxSize));
}

inline void CheckRotation(FieldReader& r, const Quaternion& q) {
    const float norm = q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w;
    if (!std::isfinite(norm) || norm < 1e-6f) r.Fail("is not a rotation");
}

// Runs `check` with `field` named in its messages.
template <class Check>
void InField(FieldReader& r, const char* field, Check&& check) {
    r.PushField(field);
    check();
    r.PopField();
}

}  // namespace field_limits
}  // namespace platform
