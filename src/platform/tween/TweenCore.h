#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/math/AnimationCurve.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/math/Vector4.h"
#include "platform/tasks/CompletionSource.h"
#include "platform/tween/Ease.h"

namespace platform {

enum class LoopType : std::uint8_t { Restart, Yoyo };
// Linear: straight lines between the points; CatmullRom: a smooth curve through them; CubicBezier: the waypoints
// come in threes (first control point, second control point, end point) after the start.
enum class PathType : std::uint8_t { Linear, CatmullRom, CubicBezier };

namespace detail {

enum class TweenKind : std::uint8_t {
    Interval,
    Position,
    LocalPosition,
    LocalScale,
    Rotation,
    LocalRotation,
    Alpha,       // IAlphaTarget
    ColorAlpha,  // the alpha of an IColorTarget
    Color,       // IColorTarget
    Fill,        // IFillTarget
    Volume,      // AudioSource
    Value,       // getter and setter over a Vector4
    Int,         // int callback
    Path,
    LocalPath,
};

// One pooled tween. Handles refer to it by generation, so a recycled core never answers for an old tween.
struct TweenCore {
    std::uint32_t generation = 1;
    bool active = false;
    bool started = false;
    bool paused = false;
    bool unscaled = false;
    bool fromSet = false;
    bool completing = false;
    TweenKind kind = TweenKind::Interval;
    void* target = nullptr;
    const void* key = nullptr;         // what Kill(target) matches: the most-derived object
    std::shared_ptr<ObjectLife> life;  // set when the target is an engine object

    Vector4 from, to;
    Quaternion fromRotation, toRotation;
    float duration = 0.0f;
    float delay = 0.0f;
    float elapsed = 0.0f;
    int loops = 1;  // -1: for ever
    int loopsDone = 0;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    std::shared_ptr<const AnimationCurve> curve;

    std::function<Vector4()> getter;
    std::function<void(Vector4)> setter;
    std::function<void(int)> intSetter;

    PathType pathType = PathType::Linear;
    int pathResolution = 10;
    std::vector<Vector3> waypoints;
    std::vector<Vector3> samples;
    std::vector<float> sampleDistances;

    std::function<void()> onStart, onUpdate, onComplete, onKill;
    std::unique_ptr<CompletionSource<void>> done;

    void ResetForReuse();
};

}  // namespace detail
}  // namespace platform
